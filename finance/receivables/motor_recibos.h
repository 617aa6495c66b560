#pragma once
// A report engine of the receivables' printouts, loaded with its layout and
// installed as the running engine (RelSof1) for as long as it lives; the
// engine that ran before is put back when it goes.
#include <QString>
#include <memory>

#include "reports/engine/rsof1.h"

class MotorRelatorioReceber {
public:
  explicit MotorRelatorioReceber(const QString& arquivo) : motor_(std::make_unique<tRelSof1>()), anterior_(RelSof1) {
    RelSof1 = motor_.get();
    motor_->Arquivo = arquivo;
    motor_->Carregar();
  }
  ~MotorRelatorioReceber() { RelSof1 = anterior_; }
  MotorRelatorioReceber(const MotorRelatorioReceber&) = delete;
  MotorRelatorioReceber& operator=(const MotorRelatorioReceber&) = delete;
  tRelSof1& operator*() const { return *motor_; }
  tRelSof1* operator->() const { return motor_.get(); }

private:
  std::unique_ptr<tRelSof1> motor_;
  tRelSof1* anterior_;
};
