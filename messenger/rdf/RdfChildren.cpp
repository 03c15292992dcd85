// Linking children under containers, and finding them again.
#include "rdflib.h"
#include "RdfWalk.h"
#include "rdfstore.h"

#include "UrlId.h"

#include <stdlib.h>
#include <string.h>

namespace {

RDF_Resource Parent()
{
    return RDF_GetCoreProperty(RDF_CORE_PARENT);
}

RDF_AssertionRec* FindLink(RDF_Resource container, RDF_Resource child)
{
    for (RDF_AssertionRec* as = RDF_AssertionAt(child->SubjectList); as; as = RDF_AssertionAt(as->Next))
        if (RDF_PropertyOf(as) == Parent() && as->ValueType == RDF_RESOURCE_TYPE && RDF_ValueOf(as) == container
            && RDF_InStore(as, RDF_GetRemoteStore()))
            return as;
    return nullptr;
}

RDF_AssertionRec* NewLink(RDF_Resource container, RDF_Resource child)
{
    RDF_DataSource* store = RDF_GetRemoteStore();
    const uint32_t parent = RDF_PropertyNumber(Parent());
    RDF_AssertionRec* as = store && parent ? RDF_NewAssertion(RDF_RESOURCE_TYPE) : nullptr;
    if (!as)
        return nullptr;
    as->Subject = child;
    as->PropertyNumber = parent;
    if (!RDF_SetValue(as, container)) {
        RDF_FreeAssertion(as);
        return nullptr;
    }
    as->TruthValue = 1;
    as->StoreNumber = store->Number;
    return as;
}

// Walks the children; stop returns true to end the walk with that child.
template <typename Stop>
RDF_Resource FirstChildWhere(RDF_Resource container, Stop stop)
{
    RDF_Cursor c = RDF_GetChildren(container);
    RDF_Resource found = nullptr;
    while (RDF_Resource child = RDF_Next(c)) {
        if (stop(child)) {
            found = child;
            break;
        }
    }
    RDF_DisposeCursor(c);
    return found;
}

RDF_Resource FindDescendant(RDF_Resource container, RDF_Resource r, CWalkPath* path)
{
    RDF_Resource found = nullptr;
    FirstChildWhere(container, [&](RDF_Resource child) {
        if (strcmp(child->Id, r->Id) == 0) {
            found = child;
        } else if (RDF_IsContainer(child) && path->Enter(child)) {
            found = FindDescendant(child, r, path);
            path->Leave();
        }
        return found != nullptr;
    });
    return found;
}

} // namespace

extern "C" {

int RDF_AddChild(RDF_Resource container, RDF_Resource child)
{
    if (!container || !child || FindLink(container, child))
        return 0;
    RDF_AssertionRec* as = NewLink(container, child);
    if (!as)
        return 0;
    as->Next = child->SubjectList;
    child->SubjectList = RDF_PoolRefOf(as);
    RDF_StoreLinkValue(as, 0);
    RDF_StoreNotify(RDF_StoreOf(as), RDF_EVENT_ASSERT, child, Parent(), container, RDF_RESOURCE_TYPE, 1);
    RDF_SetContainer(container, 1);
    return 1;
}

int RDF_InsertChild(RDF_Resource container, RDF_Resource child, size_t position)
{
    if (!container || !child || FindLink(container, child))
        return 0;
    RDF_AssertionRec* as = NewLink(container, child);
    if (!as)
        return 0;
    RDF_PoolRef* tail = &child->SubjectList;
    while (*tail)
        tail = &RDF_AssertionAt(*tail)->Next;
    *tail = RDF_PoolRefOf(as);
    RDF_StoreLinkValue(as, position);
    return 1;
}

int RDF_AppendChild(RDF_Resource container, RDF_Resource child)
{
    if (!container || !child)
        return 0;
    RDF_AssertionRec* as =
        RDF_StoreAssert(RDF_GetRemoteStore(), child, Parent(), container, RDF_RESOURCE_TYPE, 1);
    RDF_SetContainer(container, 1);
    return as ? 1 : 0;
}

int RDF_RemoveChild(RDF_Resource container, RDF_Resource child)
{
    if (!container || !child)
        return 0;
    RDF_AssertionRec* as = FindLink(container, child);
    if (!as)
        return 0;
    RDF_StoreUnlink(child, as);
    RDF_FreeAssertion(as);
    return 1;
}

int RDF_RemoveChildren(RDF_Resource container)
{
    RDF_Cursor c = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(c))
        RDF_RemoveChild(container, child);
    RDF_DisposeCursor(c);
    return 1;
}

RDF_Resource RDF_FindDescendant(RDF_Resource root, RDF_Resource r)
{
    CWalkPath path;
    return r && path.Enter(root) ? FindDescendant(root, r, &path) : nullptr;
}

RDF_Resource RDF_FindChild(RDF_Resource container, RDF_Resource r)
{
    return r ? RDF_FindChildById(container, r->Id) : nullptr;
}

RDF_Resource RDF_FindChildById(RDF_Resource container, const char* id)
{
    if (!id)
        return nullptr;
    return FirstChildWhere(container, [&](RDF_Resource child) { return strcmp(child->Id, id) == 0; });
}

int RDF_HasChildUserId(RDF_Resource container, const char* userId)
{
    if (!userId)
        return 0;
    return FirstChildWhere(container, [&](RDF_Resource child) {
        char* id = Util_GetUserIdFromUrl(child->Id);
        bool same = id && strcmp(id, userId) == 0;
        free(id);
        return same;
    }) ? 1 : 0;
}

} // extern "C"
