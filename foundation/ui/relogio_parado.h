#pragma once
// A form's timer held off for a scope (a print run, a report being made):
// stopped on entry and started again on the way out, whatever happens, when
// it was running.
#include <QTimer>

class RelogioParado {
public:
  explicit RelogioParado(QTimer* t) : t_(t), ativo_(t->isActive()) { t_->stop(); }
  ~RelogioParado() {
    if (ativo_) t_->start();
  }
  RelogioParado(const RelogioParado&) = delete;
  RelogioParado& operator=(const RelogioParado&) = delete;

private:
  QTimer* t_;
  bool ativo_;
};
