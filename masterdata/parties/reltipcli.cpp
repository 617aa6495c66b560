#include "masterdata/parties/reltipcli.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/barra_status.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_reltipcli.h"

namespace {
constexpr int LarguraTipCli = 80;
const char* const OrdensTipCli[][2] = {{"cliente.cod", "Cód. Cliente"}, {"cliente.fan", "Cliente"}};
}  // namespace

tRelTipCli::tRelTipCli(QWidget* dono) : TForm(dono) {
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  Ui::tRelTipCli ui;
  ui.setupUi(this);
  eCodTipCli = ui.eCodTipCli; eTipCli = ui.eTipCli; lbOrd = ui.lbOrd;
  bSobe = ui.bSobe; bDesce = ui.bDesce; bConsultar = ui.bConsultar; bImprime = ui.bImprime;
  lStatusDica = ui.lStatusDica; lStatusData = ui.lStatusData; lStatusHora = ui.lStatusHora;
  setWindowState(windowState() | Qt::WindowMaximized);
  TimerStatus = LigarBarraStatus(*this, lStatusDica, lStatusData, lStatusHora);
  for (const auto& o : OrdensTipCli) {
    auto* item = new QListWidgetItem(QString::fromUtf8(o[1]), lbOrd);
    item->setData(Qt::UserRole, QString::fromLatin1(o[0]));
  }
  lbOrd->setCurrentRow(0);
  sqlOriginal_ = QStringLiteral(
      "select cliente.cod, cliente.fan, cliente.cgc, cliente.fon, tippescli.codtippes, tippes.tippes\n"
      "from tippescli\n"
      "left join cliente on cliente.cod = tippescli.codcli\n"
      "left join tippes on tippes.cod = tippescli.codtippes\n"
      "/*w*/\n/*o*/");
  connect(bSobe, &QPushButton::clicked, this, [this] { Mover(-1); });
  connect(bDesce, &QPushButton::clicked, this, [this] { Mover(1); });
  connect(bConsultar, &QPushButton::clicked, this, [this] { ImprimirClick(); });
  connect(bImprime, &QPushButton::clicked, this, [this] { ImprimirClick(); });
  connect(eCodTipCli, &QLineEdit::textChanged, this, [this] {
    bool ok = false;
    const int cod = eCodTipCli->text().trimmed().toInt(&ok);
    const ResultadoPg r = ok ? ExecutarMeu(QStringLiteral("select trim(tippes) from tippes where cod = $1"), {cod}) : ResultadoPg();
    eTipCli->setText(ok && r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
  });
}

void tRelTipCli::Mover(int passo) {
  const int de = lbOrd->currentRow(), para = de + passo;
  if (de < 0 || para < 0 || para >= lbOrd->count()) return;
  lbOrd->insertItem(para, lbOrd->takeItem(de));
  lbOrd->setCurrentRow(para);
}

// The type goes in bound; the order is made of the list's own columns.
void tRelTipCli::MontarConsulta() {
  QString sql = sqlOriginal_;
  QStringList ordem;
  for (int i = 0; i < lbOrd->count(); ++i) ordem << lbOrd->item(i)->data(Qt::UserRole).toString();
  // The person type last, so that one customer's types keep one order.
  sql.replace(QStringLiteral("/*o*/"), QStringLiteral("order by ") + ordem.join(u',') + QStringLiteral(", tippescli.codtippes"));
  bool ok = false;
  const int tipo = eCodTipCli->text().trimmed().toInt(&ok);
  const bool filtrar = !eCodTipCli->text().trimmed().isEmpty();
  sql.replace(QStringLiteral("/*w*/"), filtrar ? QStringLiteral("where tippescli.codtippes = :tipo") : QString());
  q->Close();
  q->SetConnection(Conexao);
  q->SQL = sql.split(u'\n');
  if (filtrar) q->SetParam(QStringLiteral("tipo"), ok ? tipo : -1);
  q->Open();
}

void tRelTipCli::ImprimirClick() {
  MontarConsulta();
  auto motor = std::make_unique<tRelSof1>();
  relatorio_ = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini");
  motor->Carregar();
  motor->Proc = [this] { Imprimir(); };
  Imprimir();
  motor->ShowModal();
  relatorio_ = nullptr;
}

void tRelTipCli::Cabecalho(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(LarguraTipCli, u'-'));
  r.ImprimeTexto(1, ++linha, QString(LarguraTipCli, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Cliente"));
  r.ImprimeTexto(39, linha, QStringLiteral("CPF"));
  r.ImprimeTexto(58, linha, QStringLiteral("Fone"));
  r.ImprimeTexto(68, linha, QStringLiteral("Tipo Pes"));
  r.ImprimeTexto(1, ++linha, QString(LarguraTipCli, u'-'));
}

void tRelTipCli::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, LarguraTipCli, q);
  Cabecalho(r);
  int total = 0;
  auto campo = [this](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
  for (q->First(); !q->Eof();) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, QString::asprintf("%4d", q->FieldByName(QStringLiteral("cod"))->AsInteger()));
    r.ImprimeTexto(8, linha, campo("fan").left(27));
    r.ImprimeTexto(39, linha, campo("cgc").left(18));
    r.ImprimeTexto(58, linha, campo("fon").left(12));
    r.ImprimeTexto(68, linha, campo("tippes").left(12));
    ++total;
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      Cabecalho(r);
    }
  }
  int linha = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++linha, QString(LarguraTipCli, u'-'));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Total"));
  r.ImprimeTexto(10, linha, QStringLiteral("Clientes"));
  r.ImprimeTexto(20, linha, QString::number(total));
  r.finalizar(true);
}
