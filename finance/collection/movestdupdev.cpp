#include "finance/collection/movestdupdev.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <exception>

#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "ui_movestdupdev.h"

namespace {

// Bank-entry type of the reversal of a returned discounted duplicate.
constexpr int kTipoEstornoDuplicata = 11;
const QString kDocDuplicataDevolvida = QStringLiteral("Duplicata Devolvida");

// The paid instalments of a customer settled into an account (payment form
// 3), the most recent due date first.
const QString kSqlDuplicatasPagas = QStringLiteral(
    "select parrec.cod, parrec.vlrpag + coalesce(parrec.vlrdif, 0), to_char(parrec.datpag, 'DD/MM/YYYY'), "
    "to_char(parrec.datven, 'DD/MM/YYYY') "
    "from parrec left join receber on receber.cod = parrec.codrec "
    "where parrec.pag = 1 and parrec.codforpag = 3 and receber.codcli = $1 "
    "order by parrec.datven desc, parrec.cod desc");

void MensagemNaoEncontrado() {
  ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Lançamento ou conta não encontrados"), 1, 1);
}

// Under the locks of the writing transaction: the instalment still paid
// into a bank entry whose account exists.  Returns the entry's code and
// account, or false when any of them is gone.
bool LocalizarLiquidacaoDupDev(int parcela, int& lancamento, int& conta, Decimal& valor) {
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select codlancc, vlrpag + coalesce(vlrdif, 0) from parrec "
                     "where cod = $1 and pag = 1 and codforpag = 3 for update"),
      {parcela});
  if (p.Linhas() == 0 || p.Nulo(0, 0)) return false;
  lancamento = InteiroEm(p, 0, 0);
  valor = DecimalEm(p, 0, 1);
  const ResultadoPg l = ExecutarMeu(
      QStringLiteral("select lancc.codcc from lancc join cc on cc.cod = lancc.codcc where lancc.cod = $1 "
                     "for update of lancc"),
      {lancamento});
  if (l.Linhas() == 0) return false;
  conta = InteiroEm(l, 0, 0);
  return true;
}

// The reversal in one transaction; false, with nothing kept, when the
// settlement is gone (the caller tells it once the rollback has released
// the locks).
bool GravarEstornoDupDev(int parcela, const QDate& data) {
  TransacaoGuarda t;
  int lancamento = 0, conta = 0;
  Decimal valor;
  if (!LocalizarLiquidacaoDupDev(parcela, lancamento, conta, valor)) return false;
  // The counter-entry takes the amount out of the account's balance.
  LancarContaCorrente({conta, data, kTipoEstornoDuplicata, -valor, QString(), std::nullopt});
  ExecutarMeu(QStringLiteral("update lancc set doc = $1 where cod = $2"), {kDocDuplicataDevolvida, lancamento});
  ExecutarMeu(QStringLiteral("update parrec set datpag = null, vlrdif = 0, codforpag = null, pag = 0, "
                             "codlancc = null where cod = $1"),
              {parcela});
  t.Confirmar();
  return true;
}

}  // namespace

TmovEstDupDev::TmovEstDupDev(QWidget* dono) : TForm(dono) {
  Ui::TmovEstDupDev ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli;
  eRaz = ui.eRaz;
  eVal = ui.eVal;
  eDat = ui.eDat;
  bPes = ui.bPes;
  bCon = ui.bCon;
  bCan = ui.bCan;
  sgDup = ui.sgDup;
  eDat->setInputMask(QStringLiteral("99/99/9999;_"));
  sgDup->setColumnCount(3);
  sgDup->setHorizontalHeaderLabels({QStringLiteral("Valor"), QStringLiteral("Pgto"), QStringLiteral("Vcto")});
  sgDup->verticalHeader()->hide();
  sgDup->horizontalHeader()->setStretchLastSection(true);
  connect(eCodCli, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("cliente"), {QStringLiteral("cod")}, {eRaz}, {QStringLiteral("raz")},
                       {eCodCli->text().trimmed()});
    bCon->setEnabled(false);
  });
  connect(bPes, &QPushButton::clicked, this, [this] { Pesquisar(); });
  connect(bCon, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(sgDup, &QTableWidget::currentCellChanged, this, [this] { MostrarValor(); });
}

void TmovEstDupDev::Pesquisar() {
  bool ok = false;
  const int cliente = eCodCli->text().trimmed().toInt(&ok);
  sgDup->setRowCount(0);
  if (!ok) {
    ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Código do cliente inválido"), 1, 1);
    bCon->setEnabled(false);
    return;
  }
  const ResultadoPg r = ExecutarMeu(kSqlDuplicatasPagas, {cliente});
  sgDup->setRowCount(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    auto* valor = new QTableWidgetItem(DecimalEm(r, i, 1).Formatar(2));
    valor->setData(Qt::UserRole, InteiroEm(r, i, 0));
    valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgDup->setItem(i, 0, valor);
    sgDup->setItem(i, 1, new QTableWidgetItem(TextoEm(r, i, 2)));
    sgDup->setItem(i, 2, new QTableWidgetItem(TextoEm(r, i, 3)));
  }
  if (r.Linhas() > 0) sgDup->setCurrentCell(0, 0);
  MostrarValor();
  bCon->setEnabled(r.Linhas() > 0);
}

void TmovEstDupDev::MostrarValor() {
  const QTableWidgetItem* i = sgDup->item(sgDup->currentRow(), 0);
  eVal->setText(i ? i->text() : QString());
}

void TmovEstDupDev::Confirmar() {
  const QTableWidgetItem* atual = sgDup->item(sgDup->currentRow(), 0);
  if (!atual) return;
  QDate data;
  if (!ValidarData(eDat->text()) || !LerData(eDat->text(), data)) {
    ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Data inválida"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Estorno de Duplicata Descontada"), QStringLiteral("Continuar"), 2, 2) != 1) {
    SetModalResult(mrCancel);
    return;
  }
  if (!GravarEstornoDupDev(atual->data(Qt::UserRole).toInt(), data)) {
    MensagemNaoEncontrado();
    return;
  }
  ExibirMensagem(QStringLiteral("Estorno de Duplicata Descontada"), QStringLiteral("Estorno concluído"), 4, 1);
  SetModalResult(mrOk);
}
