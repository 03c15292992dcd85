#include "PartnerQueries.h"

#include "OnlineQueries.h"

int Search_CountGiven(const std::vector<WishValue>& wishes)
{
    int count = 0;
    for (const WishValue& wish : wishes)
        count += wish.Given ? 1 : 0;
    return count;
}

std::string Search_WishBody(const std::vector<WishValue>& wishes, const std::vector<OwnValue>& own,
                            const std::vector<OwnValue>& tail)
{
    std::string body;
    for (const WishValue& wish : wishes)
        if (wish.Given)
            body += Search_BodyLine(wish.Line, wish.Value);
    for (const std::vector<OwnValue>* values : {&own, &tail})
        for (const OwnValue& value : *values)
            if (value.Value)
                body += Search_BodyLine(value.Line, value.Value);
    return body;
}
