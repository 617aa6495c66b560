#include "finance/treasury/reports/rlog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rlog.h"

namespace {
constexpr int kLarguraRelLog = 132;

// Each box selects its operation however the program's writers spelled it:
// with or without accents, as a noun or a verb ("Estorno", "Estornar"), with
// the details some of them append ("Exclusão Item: ..."), and, for
// "Alteração", the words the options and the instalment maintenance log
// ("Alterou", "AltValor", "AltVencimento", "AltDiaVencimento").  The log
// keeps ten characters of the operation, so each word is matched as kept.
struct OperacaoLog {
  bool marcada;
  QStringList grafias;
};

QString CondicaoOperacoesLog(bool exclusao, bool estorno, bool alteracao) {
  const OperacaoLog operacoes[] = {
      {exclusao, {QStringLiteral("Exclusao"), QStringLiteral("Exclusão")}},
      {estorno, {QStringLiteral("Estornar"), QStringLiteral("Estorno")}},
      {alteracao,
       {QStringLiteral("Alteracao"), QStringLiteral("Alteração"), QStringLiteral("Alterou"), QStringLiteral("AltValor"),
        QStringLiteral("AltVencimento"), QStringLiteral("AltDiaVencimento")}},
  };
  QStringList ops;
  for (const OperacaoLog& o : operacoes)
    if (o.marcada)
      for (const QString& g : o.grafias) ops << QStringLiteral("Ope like '") + g.left(10) + QStringLiteral("%'");
  if (ops.isEmpty()) return {};
  return QStringLiteral("and (") + ops.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
}  // namespace

TRelLog::TRelLog(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelLog ui;
  ui.setupUi(this);
  eDat = ui.eDat, cbTipMov = ui.cbTipMov, cbOpeExcl = ui.cbOpeExcl, cbOpeEst = ui.cbOpeEst, cbOpeAlt = ui.cbOpeAlt;
  bConsultar = ui.bConsultar;
  cbTipMov->addItems({QString(), QStringLiteral("Receber"), QStringLiteral("Pagar"), QStringLiteral("Parcelas Pagar"),
                      QStringLiteral("Parcelas Receber")});
  sqlLog = QStringLiteral("select cod, dat, hor, com, usu, tipmov, codmov, ope, mot\nfrom log\n/*w*/");
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  PrepararFormulario(*this);
}

// The log keeps the movement in ten characters: the chosen item is compared
// as it was stored.
QStringList TRelLog::Condicoes() const {
  QStringList c;
  if (eDat->IsValid()) c << QStringLiteral("and dat ") + eDat->DataSql();
  if (!cbTipMov->currentText().isEmpty()) c << QStringLiteral("and TipMov = :tipmov");
  const QString ops = CondicaoOperacoesLog(cbOpeExcl->isChecked(), cbOpeEst->isChecked(), cbOpeAlt->isChecked());
  if (!ops.isEmpty()) c << ops;
  return c;
}

QStringList TRelLog::Filtros() const {
  QStringList f;
  if (!eDat->DataSql().isEmpty()) f << QStringLiteral("Período: ") + eDat->Descricao();
  if (!cbTipMov->currentText().isEmpty()) f << QStringLiteral("Movimento: ") + cbTipMov->currentText();
  return f;
}

void TRelLog::ConsultarClick() {
  QVariantMap parametros;
  if (!cbTipMov->currentText().isEmpty()) parametros[QStringLiteral("tipmov")] = cbTipMov->currentText().left(10);
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sqlLog, Condicoes()) + QStringLiteral("\nOrder by Cod"), parametros);
  if (q->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Log não encontrado"), QStringLiteral("Não foi encontrado Logs que atendam a filtragem"), 4,
                   1);
    return;
  }
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelLog.ini"), [this] { ImprimeSof(); });
}

void TRelLog::Cabecalho() {
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraRelLog, Filtros(),
                             {{1, QStringLiteral("Cod")},
                              {15, QStringLiteral("Data")},
                              {27, QStringLiteral("Hora")},
                              {37, QStringLiteral("Computador")},
                              {50, QStringLiteral("Usuário")},
                              {65, QStringLiteral("Movimento")},
                              {75, QStringLiteral("Cód Mov.")},
                              {90, QStringLiteral("Operação")},
                              {102, QStringLiteral("Motivo")}});
}

void TRelLog::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelLog, q);
  Cabecalho();
  auto texto = [this](const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString().trimmed(); };
  ImprimirLinhasRelatorio(r, *q, [&] {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("cod"))->AsInteger()));
    r.ImprimeTexto(15, linha, q->FieldByName(QStringLiteral("dat"))->AsDate().toString(QStringLiteral("dd/MM/yy")));
    r.ImprimeTexto(27, linha, texto("hor"));
    r.ImprimeTexto(37, linha, texto("com"));
    r.ImprimeTexto(50, linha, texto("usu"));
    r.ImprimeTexto(65, linha, texto("tipmov"));
    r.ImprimeTexto(75, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("codmov"))->AsInteger()));
    r.ImprimeTexto(90, linha, texto("ope"));
    r.ImprimeTexto(102, linha, texto("mot"));
  }, [this] { Cabecalho(); });
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString(kLarguraRelLog, u'-'));
  r.ImprimeTexto(126, linha, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
  r.finalizar(true);
}
