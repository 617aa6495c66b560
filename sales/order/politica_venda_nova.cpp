#include "sales/order/politica_venda_nova.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <utility>

#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/novolabe.h"
#include "sales/order/cadpedsai.h"

namespace {
void ExtrasCriacaoVendaNova(tcadPedSai& f) {
  // The form's rights stay those of the sales order area, not of its own key.
  f.nav->ChavePropria = QStringLiteral("cadPedSai");
  // The header's marketing type (made by the shared form) under this form's caption.
  if (auto* rotulo = f.findChild<tNovoLabel*>(QStringLiteral("lCodTipMar")))
    rotulo->SetCaption(QStringLiteral("Marketing:"));
  // The sale's print takes the shortcut the older print had.
  if (auto* venda = f.findChild<QAction*>(QStringLiteral("Venda1")))
    venda->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  // The totals and the header's company, payment form and billing date under
  // this form's own captions (the older form keeps its own).
  static const std::pair<const char*, const char*> legendas[] = {
      {"lValBru", "Prod:"},      {"lDes", "Desc.: %"},       {"lPorJurPra", "Juro: %"},
      {"lPorDesAta", "Des. Ata.: %"}, {"lValDes", "Desc. R$:"}, {"lValJur", "Juro R$:"},
      {"lValDesTro", "Troca R$:"}, {"lValDesAdi", "Desp:"},   {"lValLiq", "Líq.:"},
      {"lCom", "Comis.:"},       {"lPorCom", "% Comiss:"},
      {"lCodCat", "Categ.:"},    {"lCodForPag", "Forma Pgto:"}, {"lDatPreFat", "Fat:"},
  };
  for (const auto& [nome, legenda] : legendas)
    if (auto* rotulo = f.findChild<tNovoLabel*>(QLatin1String(nome))) rotulo->SetCaption(QString::fromUtf8(legenda));
  // The tax charged on top of the sale, read-only beside the net value.
  if (auto* liquido = f.findChild<tNovoLabel*>(QStringLiteral("lValLiq"))) {
    QWidget* painel = liquido->parentWidget();
    auto* imposto = new TDBEdit(painel);
    imposto->setObjectName(QStringLiteral("eValImp"));
    imposto->setGeometry(610, 134, 84, 22);
    imposto->SetDataSource(f.dsp);
    imposto->SetDataField(QStringLiteral("ValImp"));
    imposto->SetReadOnly(true);
    imposto->setReadOnly(true);
    auto* rotulo = new tNovoLabel(painel);
    rotulo->setObjectName(QStringLiteral("lValImp"));
    rotulo->SetCaption(QStringLiteral("Imp:"));
    rotulo->setGeometry(566, 134, 40, 22);
    rotulo->SetFocusControl(imposto);
  }
  if (auto* busca = f.findChild<QLineEdit*>(QStringLiteral("eCodPedSai")))
    busca->setToolTip(QStringLiteral("Localizar uma venda pelo código"));
}

VariantePedSai MontarVarianteNova() {
  // Every step both forms state alike comes from the older form's policy.
  VariantePedSai v = VariantePedSaiAntiga();
  v.Legenda = QStringLiteral("Cadastro de Vendas");
  // Without a company chosen the company filter has nothing to keep.
  v.FiltroLista = [](bool visTotPed, bool visVenOutVen, const QString& codVendedor, bool soEmpresa, int empresa) {
    return FiltroListaVendasPadrao(visTotPed, visVenOutVen, codVendedor, soEmpresa && empresa != 0, empresa);
  };
  v.Direitos.push_back({"ExitipMar", {"lCodTipMar", "eCodTipMar", "eTipMar"}});
  v.ExtrasCriacao = ExtrasCriacaoVendaNova;
  v.JanelaVendas = 50;
  v.OpcaoExcluirExportada = "ExcluirVendaExportada";
  v.OpcaoClienteLivreConsignado = "ClienteLivreComConsignado";
  v.PerguntaOrigemProdutos = true;
  v.TurnoRecusadoAvisado = true;
  v.OpcaoSemUltimasVendasCliente10 = "SemUltimasVendasCliente10";
  v.OpcaoEstornarExportada = "EstornarVendaExportada";
  v.LegendaFaturar = QStringLiteral("Faturar");
  v.BuscaComanda = false;
  v.FaturamentoNaNotaOculta = true;
  v.ReimprimirFatura = true;
  v.RegraImportacao = RegraCodigoImportacao::VirgulaFinal;
  v.ImportacaoComTipoMovimento = true;
  v.OrdemUnicaNumaTransacao = true;
  v.SecaoMaoObraPadrao = "parametros";
  v.MaoObraSoComModulo = true;
  v.LucratividadePorSecao = true;
  v.OutrosRecursos = true;
  v.Impressao.entregaRetirada = false;
  v.Impressao.parcelasNoCabecalho = true;
  v.Impressao.trocaDoDocumento = true;
  v.Impressao.totaisPorUnidade = true;
  v.Impressao.freteEmitenteComUm = true;
  v.ImpressaoAntiga = true;
  v.ProgramaDadosCliente = "ConCadCnpj";
  v.LegendaDocumento = QStringLiteral("CNPJ/CPF:");
  v.LegendasInsercao = {{"lCliIns", "Clie&nte:"}, {"lCatIns", "Categoria:"}, {"lDatPreFatIns", "Fat:"}};
  v.DocumentoConferidoAoAbrir = true;
  v.CadastroDevolveCodigo = true;
  return v;
}
}  // namespace

const VariantePedSai& VariantePedSaiNova() {
  static const VariantePedSai v = MontarVarianteNova();
  return v;
}
