#include "masterdata/products/registro.h"

#include "foundation/ui/registro.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/movdevaut.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/operacoes_cadmer.h"
#include "masterdata/products/relvisfot.h"

#include <QAction>
#include <vector>

#include "masterdata/products/opcoes_produto.h"
#include "masterdata/products/tabela_produtos.h"

void RegistrarFormulariosProdutos() {
  RegistrarFormulario<TmovInsPadMer>();
  RegistrarFormulario<TmovInsCodBar>();
  RegistrarFormulario<TmovDevAut>();
  RegistrarFormulario<tcadMer>();
  RegistrarFormulario<trelvisfot>();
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
  DisponivelCadMer disponivel = {};
};

// The item of a form of another subsystem shows once that form exists.
DisponivelCadMer ComFormulario(const char* classe) {
  const QString nome = QString::fromLatin1(classe);
  return [nome](const tcadMer&) { return FormularioRegistrado(nome); };
}

std::vector<OperacaoProduto> OperacoesProdutos() {
  return {{"Todos1", ConferirPeloItem("Todos1")},
          {"Atual1", ConferirPeloItem("Atual1")},
          {"Exportar1", ExportarTabelaProdutos},
          {"ImportarInternet1", ImportarTabelaProdutosInternet},
          {"ImportarC1", ImportarTabelaProdutosArquivo},
          {"Compras1", &tcadMer::ComprasClick},
          {"InserirCompra1", &tcadMer::InserirCompraClick},
          {"Marca1", &tcadMer::FiltrarClick},
          {"Secao1", &tcadMer::FiltrarClick},
          {"RemoverFiltro1", &tcadMer::RemoverFiltroClick},
          {"ExibirMarcasAlteracao1", &tcadMer::ExibirMarcasAlteracaoClick},
          {"TirarMarcasAlteracao1", &tcadMer::TirarMarcasAlteracaoClick},
          {"PrecoQuantidadeVendida1", &tcadMer::PrecoQuantidadeVendidaClick,
           [](const tcadMer&) { return OpcaoInstalacaoProduto(QStringLiteral("PrecoQuantidadeVendida")); }},
          {"Composicao1", &tcadMer::ComposicaoClick, [](const tcadMer&) { return ComposicaoDisponivel(); }},
          {"Lucratividade1", &tcadMer::LucratividadeClick},
          {"Etiquetas1", &tcadMer::EtiquetasClick, ComFormulario("tRelEtiMer")},
          {"EstoqueFiliais1", &tcadMer::EstoqueFiliaisClick, ComFormulario("TmovEstFil")},
          {"DevolucaoAutomatica1", &tcadMer::DevolucaoAutomaticaClick},
          {"Vendedor1", [](tcadMer& f) { f.ListaPrecosClick(false); }},
          {"Gerente1", [](tcadMer& f) { f.ListaPrecosClick(true); }},
          {"Fotos1", &tcadMer::FotosClick}};
}
}  // namespace

void RegistrarOperacoesProdutos() {
  for (const OperacaoProduto& o : OperacoesProdutos())
    RegistrarOperacaoCadMer(QString::fromLatin1(o.item), o.operacao, o.disponivel);
}

void RemoverOperacoesProdutos() {
  for (const OperacaoProduto& o : OperacoesProdutos()) RemoverOperacaoCadMer(QString::fromLatin1(o.item));
}
