// Names of the value types, as the store listing prints them.
#include "platform/store/Value.h"

namespace store {

const char* TypeName(ValueType t) {
    switch (t) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
    }
    return "?";
}

}  // namespace store
