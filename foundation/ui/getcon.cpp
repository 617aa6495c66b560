#include "foundation/ui/getcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include "foundation/componente.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/foco.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_getcon.h"

namespace {
const QString kDescricoes = QStringLiteral("Descricoes");

QFont Fonte(const QString& familia, int pontos, bool negrito) {
  QFont f(familia, pontos);
  f.setBold(negrito);
  return f;
}

// The captions of a choice option: keys "0", "1", ... up to the first missing.
QStringList Opcoes(const TPerfil& ini, const QString& chave) {
  const QString secao = chave + QStringLiteral(".opcoes");
  QStringList itens;
  for (int i = 0; ini.ValueExists(secao, QString::number(i)); ++i)
    itens << ini.ReadString(secao, QString::number(i));
  return itens;
}

int IndiceEscolhido(const QString& valor) {
  int i = -1;
  return LerInteiro(valor.trimmed(), i) ? i : -1;
}

// What the dialog stores for a field; false for anything that is not one.
bool ValorDoCampo(const QObject* c, QString& valor) {
  if (auto* e = qobject_cast<const QLineEdit*>(c)) {
    valor = e->text();
  } else if (auto* b = qobject_cast<const QCheckBox*>(c)) {
    valor = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  } else if (auto* cb = qobject_cast<const QComboBox*>(c)) {
    valor = cb->currentText();
  } else if (auto* g = qobject_cast<const TRadioGroup*>(c)) {
    valor = QString::number(g->ItemIndex());
  } else {
    return false;
  }
  return true;
}
}  // namespace

tgetCon::tgetCon(QWidget* dono) : TForm(dono), arquivo(ResolverCaminho(QStringLiteral("\\ini\\config.ini"))) {
  Ui::tgetCon ui;
  ui.setupUi(this);
  pDados = ui.pDados;
  pDad = ui.pDad;
  campos_ = ui.qt_campos;
  Memo1 = ui.Memo1;
  setWindowState(Qt::WindowMaximized);
  // Closing stores the options, whichever way the dialog is closed.
  connect(ui.qt_fechar, &QPushButton::clicked, this, [this] { close(); });

  KeyPreview = true;
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers mod) { FormKeyDown(tecla, mod); };
}

void tgetCon::FormShow() {
  const TPerfil ini(arquivo);
  const QStringList chaves = ini.ReadSection(section);
  Memo1->setPlainText(chaves.join(u'\n'));
  // A section without a caption keeps the one its caller gave.
  const QString legenda = ini.ReadString(section, QStringLiteral("caption"));
  if (!legenda.isEmpty()) SetCaption(legenda);
  int linha = 0;
  for (const QString& chave : chaves) {
    const QString descricao = ini.ReadString(kDescricoes, chave);
    if (descricao.isEmpty()) continue;
    MontarLinha(linha++, chave, descricao, ini);
  }
  campos_->resize(600, 32 * linha + 60);
  // The fields are made after the window's own buttons, so they come last in
  // the Tab order: the first of them is looked for, not the next after the
  // panel.
  if (QWidget* primeiro = PrimeiroControle(*campos_)) primeiro->setFocus();
}

// Row r: the caption right-aligned to x 225, the field at x 232.
void tgetCon::MontarLinha(int r, const QString& chave, const QString& descricao, const TPerfil& ini) {
  const QStringList partes = descricao.split(u'|');
  const QString legenda = partes.value(0);
  const QString dica = partes.value(1);
  const QString tipo = partes.value(2).trimmed().toLower();
  const QString valor = ini.ReadString(section, chave);

  auto* rotulo = new QLabel(legenda, campos_);
  rotulo->setObjectName(QStringLiteral("l") + chave);
  rotulo->setFont(Fonte(QStringLiteral("Arial"), 12, true));
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignTop);
  rotulo->setGeometry(0, 32 * r + 28, 225, 24);

  QWidget* campo;
  if (tipo == QLatin1String("b")) {
    auto* b = new QCheckBox(campos_);
    b->setChecked(ini.ReadBool(section, chave, false));
    b->setGeometry(232, 32 * r + 29, 15, 20);
    campo = b;
  } else if (tipo == QLatin1String("o")) {
    auto* g = new TRadioGroup(campos_);
    g->setFont(Fonte(QStringLiteral("Arial"), 8, false));
    const QStringList itens = Opcoes(ini, chave);
    g->SetColumns(qMax(1, int(itens.size())));
    g->SetItems(itens);
    g->SetItemIndex(IndiceEscolhido(valor));
    g->setGeometry(232, 32 * r + 25 - 32 / 3 + 4, 350, 32);
    campo = g;
  } else {
    auto* e = new QLineEdit(valor, campos_);
    e->setFont(Fonte(QStringLiteral("Courier"), 12, true));
    e->setGeometry(232, 32 * r + 25, 250, 26);
    campo = e;
  }
  campo->setObjectName(chave);
  campo->setToolTip(dica);
  rotulo->setBuddy(campo);
  rotulo->show();
  campo->show();
}

// Every field (Tag other than 1) goes into the section under its name;
// nothing when the person chose to drop what was typed (Escape, Sim).
void tgetCon::FormClose() {
  if (DigitacaoDescartada(*this)) return;
  TPerfil ini(arquivo);
  for (QObject* c : Componentes(campos_)) {
    QString valor;
    if (::Tag(c) != 1 && ValorDoCampo(c, valor)) ini.WriteString(section, c->objectName(), valor);
  }
}

void tgetCon::FormKeyDown(int& tecla, Qt::KeyboardModifiers mod) {
  if (TeclaEnter(tecla)) {
    tecla = 0;
    if (mod & Qt::ShiftModifier)
      focusPreviousChild();
    else
      focusNextChild();
  } else {
    AuxiliarCampoPorF3(*this, tecla);
  }
}
