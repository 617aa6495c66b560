#include "production/orders/requisitions/painel_conferencia_requisicao.h"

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
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "production/orders/requisitions/requisicao.h"

namespace {

constexpr int kColunasConferencia = 8;

QLineEdit* CampoConferencia(QFrame& painel, QFormLayout& campos, const char* nome, const QString& legenda) {
  auto* e = new QLineEdit(&painel);
  e->setObjectName(QString::fromLatin1(nome));
  auto* rotulo = new QLabel(legenda, &painel);
  rotulo->setObjectName(QStringLiteral("l") + QString::fromLatin1(nome).mid(1));
  rotulo->setBuddy(e);
  campos.addRow(rotulo, e);
  return e;
}

QString QuantidadeConferencia(const Decimal& q) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q.ParaDouble(), 'f', 2);
}

void MostrarDiferencas(QTableWidget& grade, const std::vector<DiferencaRomaneio>& linhas) {
  grade.setRowCount(int(linhas.size()));
  for (int l = 0; l < int(linhas.size()); ++l) {
    const DiferencaRomaneio& d = linhas[size_t(l)];
    const QStringList valores{QString::number(d.codMer), d.codBar, d.mer, d.tam, d.cor,
                              QuantidadeConferencia(d.quaEnt), QuantidadeConferencia(d.quaSai),
                              QuantidadeConferencia(d.quaDif)};
    for (int c = 0; c < kColunasConferencia; ++c) {
      auto* celula = new QTableWidgetItem(valores[c]);
      if (c == 0 || c >= 5) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade.setItem(l, c, celula);
    }
  }
  grade.resizeColumnsToContents();
}

// "&Conferir": the typed output found and compared, the differences listed.
void Conferir(int codEntrada, const QString& codigo, QTableWidget& grade) {
  grade.setRowCount(0);
  bool numero = false;
  const int codSaida = codigo.trimmed().toInt(&numero);
  const ResultadoPg r = numero ? ExecutarMeu(QStringLiteral("select coalesce(entsai, '') from reqmat where cod = $1"), {codSaida})
                               : ResultadoPg();
  if (!r.get() || r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não pode verificar"), QStringLiteral("Romaneio de saída não encontrado."), 1, 1);
    return;
  }
  if (TextoEm(r, 0, 0) != QLatin1String("S")) {
    ExibirMensagem(QStringLiteral("Não pode verificar"),
                   QStringLiteral("Romaneio ") + codigo.trimmed() + QStringLiteral(" não é uma saída."), 1, 1);
    return;
  }
  const std::vector<DiferencaRomaneio> linhas = ConferirRomaneios(codEntrada, codSaida);
  MostrarDiferencas(grade, linhas);
  ExibirMensagem(QStringLiteral("Verificação concluída"),
                 linhas.empty() ? QStringLiteral("Não há nenhuma diferença entre o romaneio de saída e o de entrada.")
                                : QStringLiteral("Há diferenças entre o romaneio de saída e o de entrada. Favor verificar."),
                 4, 1);
}

}  // namespace

void ConferirComRomaneioSaida(int codEntrada) {
  QFrame painel;
  painel.setObjectName(QStringLiteral("pConComRomSai"));
  auto* raiz = new QVBoxLayout(&painel);
  auto* campos = new QFormLayout;
  raiz->addLayout(campos);
  QLineEdit* eEnt = CampoConferencia(painel, *campos, "eRomEnt", QStringLiteral("Romaneio de &entrada:"));
  eEnt->setText(QString::number(codEntrada));
  eEnt->setEnabled(false);
  QLineEdit* eSai = CampoConferencia(painel, *campos, "eRomSai", QStringLiteral("Romaneio de &saída:"));
  auto* conferir = new QPushButton(QStringLiteral("&Conferir"), &painel);
  conferir->setObjectName(QStringLiteral("bConferir"));
  campos->addRow(QString(), conferir);
  auto* titulo = new QLabel(QStringLiteral("Mercadorias com diferenças"), &painel);
  titulo->setObjectName(QStringLiteral("qt_lCon"));
  raiz->addWidget(titulo);
  auto* grade = new QTableWidget(0, kColunasConferencia, &painel);
  grade->setObjectName(QStringLiteral("gCon"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Mercadoria"),
                                    QStringLiteral("Tam"), QStringLiteral("Cor"), QStringLiteral("Entrada"),
                                    QStringLiteral("Saída"), QStringLiteral("Diferença")});
  grade->verticalHeader()->hide();
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  grade->setColumnHidden(3, !empresa.CadMer_Tamanho);
  grade->setColumnHidden(4, !empresa.CadMer_Padrao);
  raiz->addWidget(grade);
  auto* botoes = new QDialogButtonBox(&painel);
  QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  fechar->setObjectName(QStringLiteral("bFechar"));
  QObject::connect(fechar, &QPushButton::clicked, fechar, [fechar] {
    if (TForm* f = FormularioDe(fechar)) f->SetModalResult(mrCancel);
  });
  raiz->addWidget(botoes);
  QObject::connect(conferir, &QPushButton::clicked, conferir, [codEntrada, eSai, grade] { Conferir(codEntrada, eSai->text(), *grade); });
  ExibirPainelModal(&painel, QStringLiteral("Conferir com romaneio de saída"), QStringLiteral("fConComRomSai"));
}
