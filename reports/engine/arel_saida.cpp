// Where a text report goes (the output panel pOndImp) and the opening of
// that output: a text file, a printer written to in text mode (its port,
// its queue taking raw jobs, or a file of its name), or a printer driven in
// graphic mode, where the written text is laid on pages.
#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

#include "foundation/dialogos.h"
#include "foundation/componente.h"
#include "foundation/erros.h"
#include "foundation/impressao/comandos.h"
#include "foundation/impressao/erro_impressao.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "foundation/texto/preencher.h"
#include "foundation/ui/radiogroup.h"
#include "platform/destino_impressao.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"

namespace {

const QString kNaoPodeImprimir = QStringLiteral("Não pode Imprimir");

// The text written to it, laid on the pages of a printer job when it is
// closed: a form feed starts a page, each line one line of the font.
class SaidaTextoPaginas : public SaidaTexto {
public:
  SaidaTextoPaginas(std::unique_ptr<SaidaGrafica> saida, QFont fonte, QColor cor)
      : saida_(std::move(saida)), fonte_(std::move(fonte)), cor_(cor) {
    buffer_.open(QIODevice::WriteOnly);
  }
  ~SaidaTextoPaginas() override {
    if (saida_) saida_->Abortar();
  }
  QIODevice& Dispositivo() override { return buffer_; }
  QString Destino() const override { return QStringLiteral("impressora"); }
  void Fechar() override {
    if (!saida_) return;
    buffer_.close();
    QStringList paginas = Cp1252::Decodificar(buffer_.data()).split(QChar(12));
    if (paginas.size() > 1 && paginas.last().isEmpty()) paginas.removeLast();
    for (qsizetype i = 0; i < paginas.size(); ++i) {
      if (i > 0) saida_->NovaPagina();
      Desenhar(paginas[i]);
    }
    std::unique_ptr<SaidaGrafica> saida = std::move(saida_);
    saida->Terminar();
  }

private:
  void Desenhar(const QString& pagina) {
    QPainter& pintor = saida_->Pintor();
    pintor.setFont(fonte_);
    pintor.setPen(cor_);
    const QFontMetrics m(fonte_, pintor.device());
    const QStringList linhas = QString(pagina).remove(u'\r').split(u'\n');
    for (qsizetype l = 0; l < linhas.size(); ++l)
      if (!linhas[l].isEmpty()) pintor.drawText(0, static_cast<int>(m.ascent() + l * m.lineSpacing()), linhas[l]);
  }

  std::unique_ptr<SaidaGrafica> saida_;
  QFont fonte_;
  QColor cor_;
  QBuffer buffer_;
};

// A columns or lines edit: its number, strictly; empty keeps the value.
void LerNumeroEstrito(const QLineEdit* edit, int& valor) {
  const QString t = edit->text().trimmed();
  if (t.isEmpty()) return;
  bool ok = false;
  const int n = t.toInt(&ok);
  if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(t), t);
  valor = n;
}

// The raw target of a printer name in text mode: the port after " on ",
// without its ":", or the name itself.
QString AlvoModoTexto(const QString& impressora) {
  const qsizetype on = impressora.lastIndexOf(QLatin1String(" on "));
  QString alvo = on >= 0 ? impressora.mid(on + 4) : impressora;
  const qsizetype doisPontos = alvo.lastIndexOf(u':');
  if (doisPontos > 1) alvo = alvo.left(doisPontos);
  return alvo;
}

QColor CorWindows(int n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }

bool PassaSemLer(const QWidget* w) {
  const auto* botao = qobject_cast<const QAbstractButton*>(w);
  return botao && !qobject_cast<const QCheckBox*>(w);
}

// Visits a control tree as the settings are kept: a named child that is no
// label before its parent, buttons skipped with everything under them, a
// control of Tag 1 and the holders named "qt_" passed through unread.
template <class Visita>
void PercorrerControles(QWidget* c, const Visita& visita) {
  if (PassaSemLer(c)) return;
  for (QWidget* filho : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!filho->objectName().isEmpty() &&
        !QString::fromLatin1(filho->metaObject()->className()).contains(QLatin1String("Label")))
      PercorrerControles(filho, visita);
  if (::Tag(c) == 1 || c->objectName().startsWith(QLatin1String("qt_"))) return;
  visita(c);
}

}  // namespace

void TAssRel::DefinirCor(int cor) {
  pCor->setProperty("Cor", cor);
  pCor->setStyleSheet(QStringLiteral("background-color: %1").arg(CorWindows(cor).name()));
}

void TAssRel::LerControles(QWidget* raiz, TPerfil& arq, const QString& secao) {
  PercorrerControles(raiz, [&](QWidget* c) {
    const QString nome = c->objectName();
    if (QString::fromLatin1(c->metaObject()->className()).contains(QLatin1String("Edit"))) {
      const QString texto = arq.ReadString(secao, nome);
      if (auto* e = qobject_cast<QLineEdit*>(c); e && !texto.isEmpty()) e->setText(texto);
    } else if (auto* caixa = qobject_cast<QCheckBox*>(c)) {
      caixa->setChecked(arq.ReadString(secao, nome, QStringLiteral("0")) == QLatin1String("1"));
    } else if (auto* lista = qobject_cast<QComboBox*>(c)) {
      lista->setCurrentIndex(arq.ReadInteger(secao, nome, -1));
    } else if (auto* grupo = qobject_cast<TRadioGroup*>(c)) {
      grupo->SetItemIndex(arq.ReadInteger(secao, nome, grupo->ItemIndex()));
    } else if (auto* ud = qobject_cast<QSpinBox*>(c)) {
      ud->setValue(arq.ReadInteger(secao, nome, 12));
    } else if (c == pCor || ::Tag(c) == 2) {
      DefinirCor(arq.ReadInteger(secao, nome, 0));
    }
  });
}

void TAssRel::GravarControles(QWidget* raiz, TPerfil& arq, const QString& secao) {
  PercorrerControles(raiz, [&](QWidget* c) {
    const QString nome = c->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
      arq.WriteString(secao, nome, e->text());
    } else if (auto* caixa = qobject_cast<QCheckBox*>(c)) {
      arq.WriteString(secao, nome, caixa->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (auto* lista = qobject_cast<QComboBox*>(c)) {
      arq.WriteInteger(secao, nome, lista->currentIndex());
    } else if (auto* grupo = qobject_cast<TRadioGroup*>(c)) {
      arq.WriteInteger(secao, nome, grupo->ItemIndex());
    } else if (auto* ud = qobject_cast<QSpinBox*>(c)) {
      arq.WriteInteger(secao, nome, ud->value());
    } else if (c == pCor || ::Tag(c) == 2) {
      arq.WriteInteger(secao, nome, c->property("Cor").toInt());
    }
  });
}

bool TAssRel::InicializarSaida(std::unique_ptr<SaidaTexto>& F) {
  F.reset();
  switch (rgSai->ItemIndex()) {
    case 0:
      LerNumeroEstrito(eNumColArq, vNumCol);
      LerNumeroEstrito(eNumLinArq, vNumLin);
      try {
        F = AbrirSaidaTexto(eArq->text());
      } catch (const EArquivo&) {
        DefinirErroImpressao(kNaoPodeImprimir, QStringLiteral("Não foi possível criar arquivo destino"));
        return false;
      }
      ModoConversaoTexto = 1;
      ComandosImpressora = {};
      return true;
    case 1: {
      LerNumeroEstrito(eNumColMat, vNumCol);
      LerNumeroEstrito(eNumLinMat, vNumLin);
      ModoConversaoTexto = 0;
      try {
        F = AbrirSaidaTexto(ResolverDestinoImpressao(AlvoModoTexto(eImpMat->currentText())).caminho);
      } catch (const EArquivo&) {
        DefinirErroImpressao(kNaoPodeImprimir, QStringLiteral("Não foi possível utilizar impressora"));
        return false;
      }
      try {
        F->Dispositivo().write(CodigosParaCaracteres(eCodAsc->text()));
      } catch (const EConvertError&) {
        DefinirErroImpressao(kNaoPodeImprimir,
                             QStringLiteral("Caracteres de inicialização invalidos, utilize numeros separados por virgula"));
        return false;
      }
      CarregarComandosImpressora(eImpMat->currentText());
      return true;
    }
    case 2: {
      LerNumeroEstrito(eNumColJat, vNumCol);
      LerNumeroEstrito(eNumLinJat, vNumLin);
      ModoConversaoTexto = 1;
      PedidoSaidaGrafica pedido;
      pedido.impressora = eImpJat->currentText();
      pedido.aplicarPapel = false;
      pedido.titulo = vRelAtu;
      QFont fonte(QStringLiteral("Courier New"), udTamCar->value());
      fonte.setStyleHint(QFont::TypeWriter);
      fonte.setFixedPitch(true);
      fonte.setBold(cbNeg->isChecked());
      try {
        F = std::make_unique<SaidaTextoPaginas>(AbrirSaidaGrafica(pedido), fonte,
                                                CorWindows(pCor->property("Cor").toInt()));
      } catch (const tMeuErro&) {
        DefinirErroImpressao(kNaoPodeImprimir, QStringLiteral("Não foi possuível utilizar impressora"));
        return false;
      }
      ComandosImpressora = {};
      return true;
    }
    default:
      DefinirErroImpressao(kNaoPodeImprimir,
                           QStringLiteral("Não foi definido para onde imprimir.||Acessar a opção \"Onde Imprimir\""));
      pcAss->setCurrentWidget(tsOnd);
      return false;
  }
}

bool TAssRel::LerConfiguracaoRelatorio(const QString& diretorio, const QString& nome, const QString& sessao,
                                       std::unique_ptr<SaidaTexto>& F, const std::vector<int*>& valores,
                                       int quantidade) {
  TPerfil arq(diretorio + QStringLiteral("\\ini\\") + nome);
  LerControles(pOndImp, arq, sessao);
  const int tipo = rgSai->ItemIndex();
  if (tipo >= 0 && tipo <= 2) {
    const QLineEdit* colunas[] = {eNumColArq, eNumColMat, eNumColJat};
    const QLineEdit* linhas[] = {eNumLinArq, eNumLinMat, eNumLinJat};
    const QLineEdit* edits[] = {colunas[tipo], linhas[tipo]};
    for (int i = 0; i < quantidade && i < 2 && i < static_cast<int>(valores.size()); ++i)
      if (valores[static_cast<size_t>(i)]) *valores[static_cast<size_t>(i)] = edits[i]->text().trimmed().toInt();
  }
  ReiniciarPosicaoImpressao();
  if (InicializarSaida(F)) return true;
  MostrarErroImpressao();
  return false;
}

void TAssRel::ImprimirGradeReferencia() {
  std::unique_ptr<SaidaTexto> F;
  int colunas = 0, linhas = 0;
  if (!LerConfiguracaoRelatorio(cfgDiretorio, cfgNome, cfgSessao, F, {&colunas, &linhas}, 2)) return;
  QIODevice& d = F->Dispositivo();
  for (int i = 1; i <= linhas; ++i) {
    EscreverNaPosicao(1, i, i == 1 ? QStringLiteral("0005") : CompletarEsquerda(i, QStringLiteral("0000")), d);
    for (int j = 10; j <= colunas; j += 5)
      EscreverNaPosicao(ColunaImpressao, LinhaImpressao, CompletarEsquerda(j, QStringLiteral("_0000")), d);
  }
  SaltarPagina(d);
  F->Fechar();
}

void TAssRel::rgSaiClick() {
  const int tipo = rgSai->ItemIndex();
  pSaiArq->setVisible(tipo == 0);
  pSaiMat->setVisible(tipo == 1);
  pSaiJat->setVisible(tipo == 2);
}

void TAssRel::eImpMatChange() { lDriMat->setText(LerDriverImpressora(eImpMat->currentText().section(QStringLiteral(" on"), 0, 0))); }

void TAssRel::eImpJatChange() { lDriJat->setText(LerDriverImpressora(eImpJat->currentText().section(QStringLiteral(" on"), 0, 0))); }

void TAssRel::pCorClick() {
  QColorDialog dialogo(CorWindows(pCor->property("Cor").toInt()), this);
  dialogo.setObjectName(QStringLiteral("ColorDialog1"));
  if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted) return;
  const QColor c = dialogo.currentColor();
  DefinirCor(c.red() + (c.green() << 8) + (c.blue() << 16));
}
