#pragma once

// One description per type of the fields that files set: it serves loading
// scenes, templates and settings assets, copying objects with Instantiate, and
// error messages. A type describes itself with a static
//   static void DescribeFields(engine::Fields<T>& fields);
// which may name private members, so settings keep their fields private.
// This header brings the description with every kind of field it can hold.

#include "platform/resources/asset_fields.h"
#include "platform/resources/enum_fields.h"
#include "platform/resources/field_description.h"
#include "platform/resources/list_and_record_fields.h"
#include "platform/resources/reference_fields.h"
#include "platform/resources/value_fields.h"
