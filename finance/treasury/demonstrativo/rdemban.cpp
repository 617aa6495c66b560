#include "finance/treasury/demonstrativo/rdemban.h"

#include <QLineEdit>
#include <QPushButton>

#include "finance/treasury/demonstrativo/demonstrativo_bancario.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_rdemban.h"

namespace {
constexpr int kLarguraDemBan = 80;

QString ValorDemBan(const Decimal& v, int largura) { return v.Formatar(2, true).rightJustified(largura); }
}  // namespace

TRelDemBan::TRelDemBan(QWidget* dono) : TForm(dono) {
  Ui::TRelDemBan ui;
  ui.setupUi(this);
  eIniPag = ui.eIniPag, eFimPag = ui.eFimPag, eCodCat = ui.eCodCat, eCat = ui.eCat, bConsultar = ui.bConsultar;
  KeyPreview = true;
  connect(eCodCat, &QLineEdit::textChanged, this, [this] { MostrarCategoria(); });
  connect(bConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  PrepararFormulario(*this);
  MostrarCategoria();
}

void TRelDemBan::MostrarCategoria() {
  PreencherPorCodigo(QStringLiteral("Categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("Cat")},
                     {eCodCat->text().trimmed()});
}

void TRelDemBan::Consultar() {
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\RelFluCai.ini"), [this] { ImprimeResumido(); });
}

void TRelDemBan::CabecalhoColunas(tRelSof1& r) {
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Dia"));
  r.ImprimeTexto(4, l, QStringLiteral("Codigo"));
  r.ImprimeTexto(14, l, QStringLiteral("Nome"));
  r.ImprimeTexto(36, l, QStringLiteral("Parc"));
  r.ImprimeTexto(43, l, QStringLiteral("        Valor"));
  r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, QStringLiteral("        Saldo"));
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'='));
}

void TRelDemBan::ImprimeResumido() {
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 12, kLarguraDemBan, nullptr);
  int l = ImprimirCabecalhoTexto(r, QStringLiteral("Relatório do Fluxo de Caixa - Resumido"), 59, 74);
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Até dia: ") + eFimPag->text());
  const QString categoria = eCodCat->text().trimmed();
  if (!categoria.isEmpty())
    r.ImprimeTexto(1, ++l, QStringLiteral("Categoria: ") + categoria + QStringLiteral(" - ") + eCat->text());
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'='));

  Decimal saldo;
  for (const ContaDemonstrativo& c : ContasDemonstrativo(categoria)) {
    r.ImprimeTexto(1, ++l, c.banco);
    r.ImprimeTexto(27, l, c.conta);
    r.ImprimeTexto(39, l, ValorDemBan(c.saldo, 11));
    saldo += c.saldo;
  }
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(39, l, ValorDemBan(saldo, 11));
  r.ImprimeTexto(1, ++l, QString(kLarguraDemBan, u'-'));
  r.ImprimeTexto(1, ++l, QString());
  CabecalhoColunas(r);

  // Both dates are needed: a wrong one fails here, after the accounts.
  const QDate inicio = ConverterData(eIniPag->text());
  const QDate fim = ConverterData(eFimPag->text());
  const std::vector<ParcelaDemonstrativo> parcelas = ParcelasDemonstrativo(inicio, fim);
  auto proxima = parcelas.begin();
  for (QDate dia = inicio; dia <= fim; dia = dia.addDays(1)) {
    for (; proxima != parcelas.end() && proxima->vencimento == dia; ++proxima) {
      saldo -= proxima->valor;
      l = r.texto.LinhaAtualTexto;
      r.ImprimeTexto(1, ++l, dia.toString(QStringLiteral("dd")));
      r.ImprimeTexto(4, l, QString::number(proxima->cod));
      r.ImprimeTexto(14, l, proxima->fornecedor.left(20));
      r.ImprimeTexto(36, l, proxima->numPar);
      r.ImprimeTexto(43, l, ValorDemBan(proxima->valor, 13));
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, ValorDemBan(saldo, 13));
    }
    if (r.texto.EjetarPagina && dia < fim) {
      r.EjectTexto();
      CabecalhoColunas(r);
    }
  }
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString(kLarguraDemBan, u'='));
  r.finalizar(true);
}
