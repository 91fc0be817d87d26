#include "platform/dbus/LibnotifyPoster.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <vector>

namespace platform {

struct LibnotifyPoster::Impl {
  LibnotifyPoster* owner = nullptr;
  std::string appName;
  std::string icon;
  bool inited = false;
  std::vector<NotifyNotification*> shown;
  std::vector<NotificationRequest> clicks;
};

namespace {

struct ActionData {
  LibnotifyPoster::Impl* impl;
  NotificationRequest request;
};

void OnDefaultAction(NotifyNotification*, char*, gpointer user) {
  auto* data = static_cast<ActionData*>(user);
  data->impl->clicks.push_back(data->request);
}

void FreeActionData(gpointer user) { delete static_cast<ActionData*>(user); }

void OnClosed(NotifyNotification* n, gpointer user) {
  auto* impl = static_cast<LibnotifyPoster::Impl*>(user);
  auto it = std::find(impl->shown.begin(), impl->shown.end(), n);
  if (it != impl->shown.end()) {
    impl->shown.erase(it);
    g_object_unref(n);
  }
}

}  // namespace

LibnotifyPoster::LibnotifyPoster(std::string appName, std::string iconName) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->appName = std::move(appName);
  impl_->icon = std::move(iconName);
}

LibnotifyPoster::~LibnotifyPoster() {
  CloseAll();
  if (impl_->inited) notify_uninit();
}

bool LibnotifyPoster::Post(const NotificationRequest& request, std::string* why) {
  if (!impl_->inited) {
    impl_->inited = notify_init(impl_->appName.c_str());
    if (!impl_->inited) {
      *why = "libnotify could not start";
      return false;
    }
  }
  NotifyNotification* n =
      notify_notification_new(request.title.c_str(), request.body.c_str(), impl_->icon.empty() ? nullptr : impl_->icon.c_str());
  notify_notification_set_app_name(n, impl_->appName.c_str());
  notify_notification_add_action(n, "default", "Open", NOTIFY_ACTION_CALLBACK(OnDefaultAction),
                                 new ActionData{impl_.get(), request}, FreeActionData);
  g_signal_connect(n, "closed", G_CALLBACK(OnClosed), impl_.get());
  GError* error = nullptr;
  if (!notify_notification_show(n, &error)) {
    *why = error && error->message ? error->message : "the notification server did not answer";
    if (error) g_error_free(error);
    g_object_unref(n);
    return false;
  }
  impl_->shown.push_back(n);
  return true;
}

void LibnotifyPoster::CloseAll() {
  auto shown = std::move(impl_->shown);
  impl_->shown.clear();
  for (auto* n : shown) {
    g_signal_handlers_disconnect_by_data(n, impl_.get());
    notify_notification_close(n, nullptr);
    g_object_unref(n);
  }
  impl_->clicks.clear();
}

void LibnotifyPoster::Pump() {
  if (!impl_->inited) return;
  // The bus's signals (a click, a close) are dispatched by GLib's default main context.
  for (int i = 0; i < 64 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  auto clicks = std::move(impl_->clicks);
  impl_->clicks.clear();
  for (auto& c : clicks)
    if (onClicked) onClicked(c);
}

}  // namespace platform
