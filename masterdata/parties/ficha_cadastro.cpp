#include "masterdata/parties/ficha_cadastro.h"

#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"

void ImprimirFichaCadastro(const QString& arquivoLayout, TDataSet& tabela) {
  if (tabela.State() == TDataSetState::dsInsert) tabela.Post();
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* r = motor.get();
  motor->Arquivo = PastaSistema + arquivoLayout;
  motor->Carregar();
  // The engine runs it again to rebuild its preview.
  motor->Proc = [r, &tabela] {
    r->ImprimeCabecalho(true, {&tabela}, {QString()}, {QString()});
    r->ImpArray({QString()}, {QString()}, r->pNiv1);
    r->ImpArray({QString()}, {QString()}, r->pNiv2);
    r->finalizar(true);
  };
  motor->Proc();
  motor->ShowModal();
}
