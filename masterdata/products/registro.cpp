#include "masterdata/products/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/movdevaut.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/operacoes_cadmer.h"

#include <QAction>
#include <vector>

#include "masterdata/products/tabela_produtos.h"

void RegistrarFormulariosProdutos() {
  RegistrarFormulario<TmovInsPadMer>();
  RegistrarFormulario<TmovInsCodBar>();
  RegistrarFormulario<TmovDevAut>();
  RegistrarFormulario<tcadMer>();
}

namespace {
// The recount's sender is the item itself, as when a person clicks it.
OperacaoCadMer ConferirPeloItem(const char* item) {
  const QString nome = QString::fromLatin1(item);
  return [nome](tcadMer& f) { f.Conferir1Click(f.findChild<QAction*>(nome)); };
}

struct OperacaoProduto {
  const char* item;
  OperacaoCadMer operacao;
};

std::vector<OperacaoProduto> OperacoesProdutos() {
  return {{"Todos1", ConferirPeloItem("Todos1")},
          {"Atual1", ConferirPeloItem("Atual1")},
          {"Exportar1", ExportarTabelaProdutos},
          {"ImportarInternet1", ImportarTabelaProdutosInternet},
          {"ImportarC1", ImportarTabelaProdutosArquivo}};
}
}  // namespace

void RegistrarOperacoesProdutos() {
  for (const OperacaoProduto& o : OperacoesProdutos()) RegistrarOperacaoCadMer(QString::fromLatin1(o.item), o.operacao);
}

void RemoverOperacoesProdutos() {
  for (const OperacaoProduto& o : OperacoesProdutos()) RemoverOperacaoCadMer(QString::fromLatin1(o.item));
}
