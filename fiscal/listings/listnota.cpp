#include "fiscal/listings/listnota.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "fiscal/listings/listagem_notas.h"
#include "foundation/erros.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/mascara.h"
#include "reports/engine/saidas.h"
#include "ui_listnota.h"

namespace {
const char* const kMesesListagem[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                      "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const char* const kBotoesMes[] = {"BitBtn1", "BitBtn2",  "BitBtn3",  "BitBtn4", "BitBtn5", "BitBtn6",
                                  "BitBtn12", "BitBtn11", "BitBtn10", "BitBtn7", "BitBtn8", "BitBtn9"};
}  // namespace

Tlist_nota::Tlist_nota(QWidget* dono) : TForm(dono) {
  Ui::Tlist_nota ui;
  ui.setupUi(this);
  inicio = ui.inicio, fim = ui.fim, mes = ui.mes, tela = ui.tela, BitBtn13 = ui.BitBtn13, Memo1 = ui.Memo1;
  for (QLineEdit* e : {inicio, fim}) e->setInputMask(ConverterMascara(QStringLiteral("!99/99/9999;1;_")).qt);
  for (int k = 0; k < 12; ++k)
    if (auto* b = findChild<QPushButton*>(QLatin1String(kBotoesMes[k])))
      connect(b, &QPushButton::clicked, this, [this, k] { EscolherMes(k + 1); });
  connect(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
  OnActivate = [this](TForm&) {
    Memo1->hide();
    tela->setChecked(true);
  };
  Memo1->hide();
  PrepararFormulario(*this);
}

void Tlist_nota::EscolherMes(int numero) {
  const QDate primeiro(Relogio::Hoje().year(), numero, 1);
  inicio->setText(primeiro.toString(QStringLiteral("dd/MM/yyyy")));
  fim->setText(primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
  mes->setText(QString::fromUtf8(kMesesListagem[numero - 1]));
}

bool Tlist_nota::LerFaixa(QDate& de, QDate& ate) {
  de = QDate::fromString(inicio->text(), QStringLiteral("dd/MM/yyyy"));
  ate = QDate::fromString(fim->text(), QStringLiteral("dd/MM/yyyy"));
  if (de.isValid() && ate.isValid()) return true;
  ExibirMensagem(QStringLiteral("Data Inválida"),
                 de.isValid() ? QStringLiteral("A data final não é válida") : QStringLiteral("A data inicial não é válida"),
                 1, 1);
  (de.isValid() ? fim : inicio)->setFocus();
  return false;
}

void Tlist_nota::BitBtn13Click() {
  QDate de, ate;
  if (!LerFaixa(de, ate)) return;
  if (tela->isChecked()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::uint16_t modo = ModoConversaoTexto;
    ModoConversaoTexto = 1;   // the screen reads the ordinary text encoding
    EscreverListagemNotas(de, ate, buffer);
    ModoConversaoTexto = modo;
    Memo1->setPlainText(QString::fromLatin1(buffer.data()));
    Memo1->show();
    return;
  }
  const QString impressora =
      ImpressoraAtual().nome.isEmpty() ? SistemaImpressaoAtual().ImpressoraPadrao() : ImpressoraAtual().nome;
  const std::unique_ptr<SaidaTexto> saida = AbrirSaidaTexto(RetornaCaminhoImpressora(impressora, false));
  Memo1->hide();
  EscreverListagemNotas(de, ate, saida->Dispositivo());
  saida->Fechar();
  ExibirMensagem(QStringLiteral("Listagem das Notas"), QStringLiteral("Listagem enviada à impressora."), 4, 1);
  Close();
}
