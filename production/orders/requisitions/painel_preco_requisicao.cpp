#include "production/orders/requisitions/painel_preco_requisicao.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "business/sql_meu.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/requisitions/requisicao.h"

namespace {

QLineEdit* LinhaPainelReq(QFrame& painel, QFormLayout& campos, const char* nome, const QString& legenda) {
  auto* e = new QLineEdit(&painel);
  e->setObjectName(QString::fromLatin1(nome));
  auto* rotulo = new QLabel(legenda, &painel);
  rotulo->setObjectName(QStringLiteral("l") + QString::fromLatin1(nome).mid(1));
  rotulo->setBuddy(e);
  campos.addRow(rotulo, e);
  return e;
}

// Confirm and cancel under the panel's content, ending its dialog.
void BotoesPainelReq(QFrame& painel, QVBoxLayout& raiz, const QString& confirmar) {
  auto* botoes = new QDialogButtonBox(&painel);
  QPushButton* ok = botoes->addButton(confirmar, QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("bConfirmar"));
  QPushButton* cancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("bCancelar"));
  LigarBotoesPainel(ok, cancelar);
  raiz.addWidget(botoes);
}

}  // namespace

bool PedirTabelaPrecoRequisicao(QString& tabela, QString& percentual) {
  QFrame painel;
  painel.setObjectName(QStringLiteral("pSolTab"));
  auto* raiz = new QVBoxLayout(&painel);
  auto* campos = new QFormLayout;
  raiz->addLayout(campos);
  QLineEdit* eTab = LinhaPainelReq(painel, *campos, "eCodTabPre", QStringLiteral("&Tabela:"));
  QLineEdit* ePor = LinhaPainelReq(painel, *campos, "ePorRea", QStringLiteral("% &Reajuste:"));
  BotoesPainelReq(painel, *raiz, QStringLiteral("Confirmar"));
  if (ExibirPainelModal(&painel, QStringLiteral("Tabela de Preço"), QStringLiteral("fSolTab")) != mrOk) return false;
  tabela = eTab->text().trimmed();
  percentual = ePor->text().trimmed();
  return true;
}

int EscolherSaidaRequisicao() {
  const ResultadoPg r = ExecutarMeu(SqlSaidasImportaveis() + QStringLiteral(" order by reqmat.cod"));
  QFrame painel;
  painel.setObjectName(QStringLiteral("pImpReqMat"));
  auto* raiz = new QVBoxLayout(&painel);
  auto* grade = new QTableWidget(r.Linhas(), 5, &painel);
  grade->setObjectName(QStringLiteral("gReqMatImp"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Data"), QStringLiteral("O.P."),
                                    QStringLiteral("Referência"), QStringLiteral("Qtde Total")});
  grade->verticalHeader()->hide();
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString data = QDate::fromString(TextoEm(r, l, 1), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList valores{TextoEm(r, l, 0), data, TextoEm(r, l, 2), TextoEm(r, l, 3),
                              QString::number(DecimalEm(r, l, 4).Arredondar(0).ParaDouble(), 'f', 0)};
    for (int c = 0; c < valores.size(); ++c) {
      auto* celula = new QTableWidgetItem(valores[c]);
      if (c == 0 || c == 2 || c == 4) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(l, c, celula);
    }
  }
  if (r.Linhas()) grade->setCurrentCell(0, 0);
  grade->resizeColumnsToContents();
  raiz->addWidget(grade);
  BotoesPainelReq(painel, *raiz, QStringLiteral("Importar"));
  if (ExibirPainelModal(&painel, QStringLiteral("Importando Requisição de Materiais"), QStringLiteral("fImpReqMat")) != mrOk)
    return 0;
  const int linha = grade->currentRow();
  return linha >= 0 && linha < r.Linhas() ? InteiroEm(r, linha, 0) : 0;
}
