#pragma once
// The note's totals written by the item and price commands: the header's
// own handlers are kept off meanwhile.
#include <functional>

#include "foundation/db/dataset.h"
#include "invoicing/form/cadnotfis.h"

// The header's own handlers stay off while the item commands write the
// note's totals: the edit guards, the posting checks and the display.
class FormNotaFiscal::SuspensaoCabecalho {
public:
  explicit SuspensaoCabecalho(FormNotaFiscal& f)
      : f_(f), antesEdicao_(std::move(f.p->BeforeEdit)), antesGravar_(std::move(f.p->BeforePost)),
        semMudanca_(f.semMudanca_) {
    f.p->BeforeEdit = nullptr;
    f.p->BeforePost = nullptr;
    f.semMudanca_ = true;
  }
  ~SuspensaoCabecalho() {
    f_.p->BeforeEdit = std::move(antesEdicao_);
    f_.p->BeforePost = std::move(antesGravar_);
    f_.semMudanca_ = semMudanca_;
  }
  SuspensaoCabecalho(const SuspensaoCabecalho&) = delete;
  SuspensaoCabecalho& operator=(const SuspensaoCabecalho&) = delete;

private:
  FormNotaFiscal& f_;
  std::function<void(TDataSet&)> antesEdicao_, antesGravar_;
  bool semMudanca_;
};

