#include "finance/treasury/reports/rlancc.h"

#include <QLineEdit>
#include <QPushButton>

#include "business/filtro_faixa.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_rlancc.h"

namespace {
constexpr int kLarguraLanCc = 80;

// A date mask edit holding nothing but its separators.
bool DataLanCcEmBranco(const QLineEdit* e) {
  return QString(e->text()).remove(u'/').trimmed().isEmpty();
}
}  // namespace

TRelLanCc::TRelLanCc(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelLanCc ui;
  ui.setupUi(this);
  eSel = ui.eSel, eCodTipCc = ui.eCodTipCc, eTipCc = ui.eTipCc, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin;
  eCodCc = ui.eCodCc, bPesquisar = ui.bPesquisar;
  eSel->setToolTip(DicaFiltroFaixa());
  sql = QStringLiteral(
      "select DatLan, Doc, vlr, tipCc, cc.age, cc.cc, banco.ban, categori.cat\n"
      "from lancc\n"
      "left join TipCc on TipCc.cod = lancc.codtipcc\n"
      "left join Cc on cc.cod = lancc.codcc\n"
      "left join banco on banco.cod = cc.codban\n"
      "left join categori on categori.cod = cc.codcat\n"
      "where1");
  connect(eCodTipCc, &QLineEdit::textChanged, this, [this](const QString& codigo) {
    PreencherPorCodigo(QStringLiteral("TipCc"), {QStringLiteral("cod")}, {eTipCc}, {QStringLiteral("TipCc")},
                       {codigo.trimmed()});
  });
  AoEnter(eCodTipCc, [this] { AcrescentarTipo(); });   // Enter in the type code adds it to the selection
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  PrepararFormulario(*this);
}

void TRelLanCc::AcrescentarTipo() {
  if (eCodTipCc->text().trimmed().isEmpty()) return;
  eSel->setText(eSel->text() + u',' + eCodTipCc->text().trimmed());
  eCodTipCc->clear();
  eCodTipCc->setFocus();
}

bool TRelLanCc::PeriodoInformado() const { return ValidarData(eDatIni->text()); }

// The account goes in bound; the types through the escaped range filter.
QStringList TRelLanCc::Condicoes(bool& contaValida) const {
  // Only the codes typed: the leading comma of Enter leaves an empty item.
  QStringList codigos;
  for (const QString& item : eSel->text().split(u','))
    if (!item.trimmed().isEmpty()) codigos << item.trimmed();
  QString tipos = MontarFiltroFaixa(QStringLiteral("codtipcc"), codigos.join(u',').toUpper());
  if (!tipos.isEmpty()) tipos = QStringLiteral(" and ") + tipos;
  QStringList c{QStringLiteral("where codcc=codcc ") + tipos};
  contaValida = true;
  if (!eCodCc->text().trimmed().isEmpty()) {
    eCodCc->text().trimmed().toInt(&contaValida);
    c << QStringLiteral("and codcc = :conta");
  }
  if (PeriodoInformado())
    c << QStringLiteral(" and DatLan>=") + FormatarDataSql(eDatIni->text(), 1) + QStringLiteral(" and DatLan<=") +
             FormatarDataSql(eDatFin->text(), 1);
  return c;
}

void TRelLanCc::PesquisarClick() {
  if (!DataLanCcEmBranco(eDatIni) && (!ValidarData(eDatIni->text()) || !ValidarData(eDatFin->text()))) {
    ExibirMensagem(QStringLiteral("Erro ao pesquisar"), QStringLiteral("Data inicial ou final incorreta"), 1, 1);
    eDatIni->setFocus();
    return;
  }
  bool contaValida = true;
  const QStringList condicoes = Condicoes(contaValida);
  if (!contaValida) {
    ExibirMensagem(QStringLiteral("Erro ao pesquisar"), QStringLiteral("Conta corrente inválida"), 1, 1);
    eCodCc->setFocus();
    return;
  }
  QString texto = sql;
  texto.replace(texto.indexOf(QLatin1String("where1")), 6, condicoes.join(u'\n'));
  QVariantMap parametros;
  if (!eCodCc->text().trimmed().isEmpty()) parametros[QStringLiteral("conta")] = eCodCc->text().trimmed().toInt();
  AbrirConsultaRelatorio(q, texto + QStringLiteral("\nOrder by TipCc"), parametros);
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelLanCc.ini"), [this] { ImprimeSof(); });
}

void TRelLanCc::Cabecalho() {
  const QString selecionados = eSel->text().isEmpty() ? QStringLiteral("Todos") : eSel->text();
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraLanCc,
                             {QStringLiteral("Periodo: ") + eDatIni->displayText() + QStringLiteral("  ") +
                                  eDatFin->displayText(),
                              QStringLiteral("Tipo Lcto: ") + selecionados},
                             {{1, QStringLiteral("Data")},
                              {10, QStringLiteral("TipoLcto")},
                              {28, QStringLiteral("Doc")},
                              {45, QStringLiteral("Valor")},
                              {52, QStringLiteral("Conta")},
                              {65, QStringLiteral("Banco")}});
}

void TRelLanCc::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, kLarguraLanCc, q);
  Cabecalho();
  auto texto = [this](const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString().trimmed(); };
  Decimal totalTipo, totalGeral;
  for (q->First(); !q->Eof();) {
    const QString tipo = texto("tipcc");
    const Decimal valor = q->FieldByName(QStringLiteral("vlr"))->AsCurrency();
    int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, q->FieldByName(QStringLiteral("datlan"))->AsDate().toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(10, linha, tipo);
    r.ImprimeTexto(28, linha, texto("doc"));
    r.ImprimeTexto(43, linha, FormatarValorRelatorio(valor, 7));
    r.ImprimeTexto(52, linha, texto("cc"));
    r.ImprimeTexto(65, linha, texto("ban"));
    totalTipo += valor;
    totalGeral += valor;
    q->Next();
    if (q->Eof() || texto("tipcc") != tipo) {
      r.ImprimeTexto(1, ++linha, QStringLiteral("Total do Tipo:"));
      r.ImprimeTexto(43, linha, FormatarValorRelatorio(totalTipo, 7));
      r.ImprimeTexto(1, ++linha, QString());
      totalTipo = Decimal();
    }
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(43, linha, FormatarValorRelatorio(totalGeral, 7));
  r.finalizar(true);
}
