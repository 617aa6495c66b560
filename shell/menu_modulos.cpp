#include "shell/menu_modulos.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>

#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/menu.h"
#include "shell/menu_principal.h"

namespace {
// The items of the window's main menu, by component name.
class ItensDoMenu {
public:
  explicit ItensDoMenu(QMainWindow& janela)
      : barra_(BarraMenuPrincipal(janela)) {}

  bool Existe() const { return barra_ != nullptr; }

  void Visivel(const char* nome, bool visivel) const {
    if (QObject* c = Componente(nome)) DefinirItemVisivel(*c, visivel);
  }
  void Ocultar(std::initializer_list<const char*> nomes) const {
    for (const char* nome : nomes) Visivel(nome, false);
  }
  void Desabilitar(const char* nome) const {
    if (QAction* a = Acao(nome)) a->setEnabled(false);
  }
  // An item the bar does not have counts as hidden.
  bool Oculto(const char* nome) const {
    QAction* a = Acao(nome);
    return !a || !a->isVisible();
  }
  QAction* Acao(const char* nome) const { return AcaoDoItem(Componente(nome)); }

private:
  QObject* Componente(const char* nome) const {
    const QString n = QString::fromLatin1(nome);
    if (auto* m = barra_->findChild<QMenu*>(n)) return m;
    return barra_->findChild<QAction*>(n);
  }
  QMenuBar* barra_;
};

// "Venda Mesa" takes the shortcut of "Vendas" (Ctrl+V).
void Restaurante(const ItensDoMenu& itens) {
  if (!InstalacaoRestaurante()) return itens.Visivel("VendaMesa1", false);
  itens.Visivel("VendaMesa1", true);
  QAction* vendas = itens.Acao("Orcamento1");
  QAction* mesa = itens.Acao("VendaMesa1");
  if (!vendas || !mesa) return;
  mesa->setShortcut(vendas->shortcut());
  vendas->setShortcut(QKeySequence());
}

void Vendas(const ItensDoMenu& itens, const tRegCliCad& m) {
  if (!m.Vendas) {
    itens.Ocultar({"N10", "Insumos2", "Mercadoria1", "Vendedor1", "Vendas1", "Comisses1", "Romaneio1", "miConOrc",
                   "miFinSepCom", "miFinComPreSer", "ListadeMercadorias1"});
    itens.Desabilitar("ListadeMercadorias1");
    return;
  }
  itens.Visivel("Romaneio1", !Pg.gCodUsuario.isEmpty() &&
                                 VerificarPermissao(QStringLiteral("Rom"), QStringLiteral("CadPedSai")));
  itens.Visivel("miFinComPreSer", m.MaoObrPedSai);
}

void OutrosModulos(const ItensDoMenu& itens, const tRegCliCad& m) {
  if (!m.Producao) itens.Ocultar({"Producao", "mRelComIns", "SepProducao", "CadProducao"});
  // A dictionary that kept the real-estate tables after the module was
  // switched off still hides the real-estate registers.
  if (!m.Imobiliario())
    itens.Ocultar({"SepImoveis", "CadImoveis", "loteamen", "TabPreImo", "tipcomimo", "parcomimo", "comimo", "visimo"});
  if (!m.Hotel) {
    itens.Ocultar({"AluApa", "Apa", "Hotel1", "Reserva", "SepHot1", "TipApa"});
    itens.Desabilitar("VenderProduto2");
  }
  if (!m.Academia) {
    itens.Ocultar({"Academia", "Academia2", "SepAcademia"});
    itens.Desabilitar("VenderProduto1");
  } else if (QAction* receber = itens.Acao("ReceberConta1")) {
    receber->setShortcut(QKeySequence());   // F9 sells a product of the gym
  }
}
}  // namespace

bool InstalacaoRestaurante() {
  return TIni(QStringLiteral("\\ini\\config.ini"))
      .ReadBool(QStringLiteral("Instalacao.") + QString::number(EmpresaAtual), QStringLiteral("Restaurante"), false);
}

void OcultarMenuFiscal(QMainWindow& janela) {
  const ItensDoMenu itens(janela);
  if (itens.Existe() && !RegCli.Cadastro[EmpresaAtual].ModContabil) itens.Visivel("MenFis", false);
}

void AplicarModulosMenu(QMainWindow& janela) {
  const ItensDoMenu itens(janela);
  if (!itens.Existe()) return;
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  itens.Visivel("ConsignaoVendas1", false);
  itens.Visivel("Exportar1", true);
  itens.Visivel("PadPar", m.PadraoParcela);
  if (itens.Oculto("PadPar") && itens.Oculto("PlaCon")) itens.Visivel("N3", false);
  if (!m.NotaFiscal) itens.Ocultar({"Faturamento", "CadFat2", "ConNotFis"});
  Restaurante(itens);
  Vendas(itens, m);
  OutrosModulos(itens, m);
  if (itens.Oculto("miConOrc") && itens.Oculto("Duplicata1") && itens.Oculto("ConNotFis")) itens.Visivel("N13", false);
}
