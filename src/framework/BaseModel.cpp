/*
 * Renders a record for logs as its class name followed by its JSON document.
 */
#include "framework/BaseModel.h"

#include "engine/reflect/Describe.h"
#include "framework/config/JsonUtil.h"

DESCRIBE(BaseModel, Object);

std::string BaseModel::ToString() const {
    return className() + " " + JsonUtil::ToDocument(*this).Dump(true);
}
