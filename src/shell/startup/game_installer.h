// The composition root: the one place that knows every class. Each group of rows has a file, bind_<group>.cpp. The
// order of the rows is the order in which the lifecycle events reach the controllers.
#pragma once

namespace bw {
class Container;
class StartUpFault;
class TemplateRegistry;
}  // namespace bw

namespace bw::Core {

// All of the groups below, in their order. The game starts by itself in the first frame.
void InstallGame(Container& container);

// The version and the log's settings, which must be known before anything is made.
void SetUpProcess();
void BindTemplates(Container& container);
// The views' templates alone, outside any container; a folder whose looks are damaged leaves its fault in `fault`.
void RegisterTemplates(TemplateRegistry& registry, StartUpFault& fault);
void BindCoreServices(Container& container);
void BindStatistics(Container& container);
void BindGameControllers(Container& container);
void BindVisual(Container& container);
void BindExternal(Container& container);
// Nothing in a release.
void BindCheats(Container& container);

}  // namespace bw::Core
