#include "sales/order/politica_venda_nova.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>

#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/novolabe.h"
#include "sales/order/cadpedsai.h"

namespace {
void PosicionarVendaNova(QWidget* w, const char* nome, int x, int largura) {
  w->setObjectName(QLatin1String(nome));
  w->setGeometry(x, 186, largura, 22);
}

// "Marketing:" in the header: the sale's marketing kind and its name.
void CriarMarketingVendaNova(tcadPedSai& f) {
  auto* caixa = f.findChild<QFrame*>(QStringLiteral("sbDad"));
  if (!caixa) return;
  auto* rotulo = new tNovoLabel(caixa);
  rotulo->setText(QStringLiteral("Marketing:"));
  PosicionarVendaNova(rotulo, "lCodtipMar", 600, 80);
  auto* codigo = new TDBEdit(caixa);
  PosicionarVendaNova(codigo, "eCodtipMar", 684, 60);
  codigo->SetDataSource(f.dsp);
  codigo->SetDataField(QStringLiteral("codtipmar"));
  auto* nome = new QLineEdit(caixa);
  PosicionarVendaNova(nome, "etipMar", 748, 200);
  nome->setReadOnly(true);
  nome->setFocusPolicy(Qt::NoFocus);
  QObject::connect(codigo, &QLineEdit::textChanged, nome, [codigo] {
    BuscarDescricaoCodigo(QStringLiteral("tipmar"), QStringLiteral("cod"), codigo, QStringLiteral("nom"));
  });
}

void ExtrasCriacaoVendaNova(tcadPedSai& f) {
  // The form's rights stay those of the sales order area, not of its own key.
  f.nav->ChavePropria = QStringLiteral("cadPedSai");
  CriarMarketingVendaNova(f);
  // The sale's print takes the shortcut the older print had.
  if (auto* venda = f.findChild<QAction*>(QStringLiteral("Venda1")))
    venda->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
}

VariantePedSai MontarVarianteNova() {
  // Every step both forms state alike comes from the older form's policy.
  VariantePedSai v = VariantePedSaiAntiga();
  v.Legenda = QStringLiteral("Cadastro de Vendas");
  // Without a company chosen the company filter has nothing to keep.
  v.FiltroLista = [](bool visTotPed, bool visVenOutVen, const QString& codVendedor, bool soEmpresa, int empresa) {
    return FiltroListaVendasPadrao(visTotPed, visVenOutVen, codVendedor, soEmpresa && empresa != 0, empresa);
  };
  v.Direitos.push_back({"ExitipMar", {"lCodtipMar", "eCodtipMar", "etipMar"}});
  v.ExtrasCriacao = ExtrasCriacaoVendaNova;
  v.JanelaVendas = 50;
  v.OpcaoExcluirExportada = "ExcluirVendaExportada";
  v.OpcaoClienteLivreConsignado = "ClienteLivreComConsignado";
  v.PerguntaOrigemProdutos = true;
  return v;
}
}  // namespace

const VariantePedSai& VariantePedSaiNova() {
  static const VariantePedSai v = MontarVarianteNova();
  return v;
}
