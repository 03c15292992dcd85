# The RDF library's sources, shared by the cross build and the native
# build of its benchmark.
set(QUILL_RDF_SOURCES
  RdfText.cpp
  RdfResource.cpp
  RdfIdIndex.cpp
  RdfStore.cpp
  RdfPool.cpp
  RdfSharedText.cpp
  RdfQuery.cpp
  RdfNotify.cpp
  RdfDatabase.cpp
  RdfAssert.cpp
  RdfFind.cpp
  RdfUrlStore.cpp
  RdfValue.cpp
  RdfReader.cpp
  RdfXmlReader.cpp
  RdfLinkReader.cpp
  RdfFile.cpp
  RdfLib.cpp
  RdfIds.cpp
  RdfProperty.cpp
  RdfPropertyNumbers.cpp
  RdfChildren.cpp
  RdfWriter.cpp
  RdfPrincipal.cpp)
