/*
 * Registers the DEPLOYMENT_TYPE values for reflection, each under the name of its own enumerator.
 */
#include "game/backend/DeploymentType.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(DEPLOYMENT_TYPE, {"LOCAL", DEPLOYMENT_TYPE::LOCAL}, {"DEVELOPMENT", DEPLOYMENT_TYPE::DEVELOPMENT}, {"PRODUCTION", DEPLOYMENT_TYPE::PRODUCTION}, {"TESTS", DEPLOYMENT_TYPE::TESTS});

} // namespace Trevalon
