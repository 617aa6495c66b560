#include "foundation/geral/mcricam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/geral/campos_usuario.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"

namespace {
const QString kTabelasIni = QStringLiteral("\\ini\\tabelas.ini");

template <class T>
T* NomeadoMcc(T* c, const char* nome) {
  c->setObjectName(QLatin1String(nome));
  return c;
}

QComboBox* Combo(QWidget* pai, const char* nome, bool editavel) {
  auto* c = NomeadoMcc(new QComboBox(pai), nome);
  c->setEditable(editavel);
  return c;
}
}  // namespace

TmovCriCam::TmovCriCam(QWidget* dono) : TForm(dono) {
  SetCaption(QStringLiteral("Alterar/Criar/Excluir Campo"));
  Montar();
  eTabRel->addItem(QString());
  eTabRel->addItems(TPerfil(kTabelasIni).ReadSection(QStringLiteral("tabelas")));
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
  OnClose = [this](TForm&, TCloseAction&) { AoFechar(); };
}

void TmovCriCam::Montar() {
  eTabCam = Combo(this, "eTabCam", true);
  eTabCam->addItems({QStringLiteral("Cliente"), QStringLiteral("Forneced"), QStringLiteral("Mercador"),
                     QStringLiteral("PedSai"), QStringLiteral("Orc")});
  eTabCam->setCurrentIndex(-1);
  eTexExiTab = NomeadoMcc(new QLineEdit(this), "eTexExiTab");
  eNomCam = NomeadoMcc(new QLineEdit(this), "eNomCam");
  eNomCam->setMaxLength(63);
  eTexExiCam = NomeadoMcc(new QLineEdit(this), "eTexExiCam");
  eTipCam = Combo(this, "eTipCam", false);
  for (const QString& item : TiposCampoUsuario()) eTipCam->addItem(item.section(u'|', 1), item);
  lTamCam = NomeadoMcc(new QLabel(QStringLiteral("Tamanho:"), this), "lTamCam");
  eTamCam = NomeadoMcc(new QLineEdit(this), "eTamCam");
  eTamCam->setMaxLength(3);
  eTamCam->setInputMask(QStringLiteral("000"));
  eValDefCam = NomeadoMcc(new QLineEdit(this), "eValDefCam");
  cbObrCam = NomeadoMcc(new QCheckBox(QStringLiteral("Obrigatório"), this), "cbObrCam");
  eTabRel = Combo(this, "eTabRel", false);
  eCamRel = Combo(this, "eCamRel", false);
  bConfirmar = NomeadoMcc(new QPushButton(QStringLiteral("Confirmar"), this), "bConfirmar");
  bExcluir = NomeadoMcc(new QPushButton(QStringLiteral("Excluir Campo"), this), "bExcluir");
  bCancelar = NomeadoMcc(new QPushButton(QStringLiteral("Cancelar"), this), "bCancelar");

  auto* campos = new QFormLayout;
  campos->addRow(QStringLiteral("Tabela:"), eTabCam);
  campos->addRow(QStringLiteral("Texto da tabela:"), eTexExiTab);
  campos->addRow(QStringLiteral("Nome do campo:"), eNomCam);
  campos->addRow(QStringLiteral("Texto do campo:"), eTexExiCam);
  campos->addRow(QStringLiteral("Tipo:"), eTipCam);
  campos->addRow(lTamCam, eTamCam);
  campos->addRow(QStringLiteral("Valor padrão:"), eValDefCam);
  campos->addRow(QString(), cbObrCam);
  campos->addRow(QStringLiteral("Tabela relacionada:"), eTabRel);
  campos->addRow(QStringLiteral("Campo a exibir:"), eCamRel);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(bConfirmar);
  botoes->addWidget(bExcluir);
  botoes->addWidget(bCancelar);
  auto* tudo = new QVBoxLayout(this);
  tudo->addLayout(campos);
  tudo->addLayout(botoes);

  connect(eTabCam, &QComboBox::currentTextChanged, this, [this] { TabelaEscolhida(); });
  connect(eNomCam, &QLineEdit::editingFinished, this, [this] { CarregarCampo(); });
  connect(eTipCam, &QComboBox::currentIndexChanged, this, [this] { TipoEscolhido(); });
  connect(eTabRel, &QComboBox::currentTextChanged, this, [this] { TabelaRelacionadaEscolhida(); });
  connect(bConfirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(bExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { Close(); });
  TipoEscolhido();
}

void TmovCriCam::TabelaEscolhida() {
  eTexExiTab->setText(TPerfil(kTabelasIni).ReadString(QStringLiteral("tabelas"), eTabCam->currentText().trimmed()));
}

// The field's current declaration, when it has one.
void TmovCriCam::CarregarCampo() {
  const TPerfil dic(kTabelasIni);
  const QString t = eTabCam->currentText().trimmed(), f = eNomCam->text().trimmed();
  if (t.isEmpty() || f.isEmpty()) return;
  const QString tipo = dic.ReadString(t + QStringLiteral(".campos"), f).remove(u'*').trimmed().toLower();
  if (tipo.isEmpty()) return;
  eTexExiCam->setText(dic.ReadString(t + QStringLiteral(".DisplayLabel"), f));
  eValDefCam->setText(dic.ReadString(t + QStringLiteral(".ValorDefault"), f));
  cbObrCam->setChecked(dic.ReadString(t + QStringLiteral(".Obrigatorio"), f) == QLatin1String("1"));
  if (tipo.contains(QLatin1String("char"))) {
    eTamCam->setText(tipo.mid(tipo.indexOf(u'(') + 1).chopped(1));
    eTipCam->setCurrentIndex(0);
    return;
  }
  const QStringList tipos = TiposCampoUsuario();
  for (int i = 0; i < tipos.size(); ++i)
    if (tipos[i].contains(tipo)) {
      eTipCam->setCurrentIndex(i);
      return;
    }
}

void TmovCriCam::TipoEscolhido() {
  const bool texto = eTipCam->currentData().toString().contains(QLatin1String("char"));
  lTamCam->setVisible(texto);
  eTamCam->setVisible(texto);
}

void TmovCriCam::TabelaRelacionadaEscolhida() {
  eCamRel->clear();
  const QString r = eTabRel->currentText().trimmed();
  if (!r.isEmpty()) eCamRel->addItems(TPerfil(kTabelasIni).ReadSection(r + QStringLiteral(".campos")));
}

void TmovCriCam::Confirmar() {
  DeclaracaoCampoUsuario d;
  d.tabela = eTabCam->currentText();
  d.legendaTabela = eTexExiTab->text();
  d.campo = eNomCam->text();
  d.legenda = eTexExiCam->text();
  d.tipo = eTipCam->currentIndex();
  d.tamanho = eTamCam->text();
  d.valorPadrao = eValDefCam->text();
  d.obrigatorio = cbObrCam->isChecked();
  d.tabelaRelacionada = eTabRel->currentText();
  d.campoRelacionado = eCamRel->currentText();
  QString tabela;
  if (!DeclararCampoUsuario(d, tabela)) return;
  if (!alteradas_.contains(tabela, Qt::CaseInsensitive)) alteradas_ << tabela;
  SetModalResult(mrOk);
}

void TmovCriCam::Excluir() {
  if (ExcluirCampoUsuario(eTabCam->currentText(), eNomCam->text())) SetModalResult(mrOk);
}

// After a change the user may go on with another field.
bool TmovCriCam::PodeFechar() {
  if (ModalResult() != mrOk) return true;
  if (ExibirMensagem(QStringLiteral("Campo Inserido com Sucesso"),
                     QStringLiteral("O campo solicitado foi inserido nas definições, deseja inserir outro campo?"), 2,
                     2) != 1)
    return true;
  SetModalResult(mrNone);
  eTabCam->setFocus();
  return false;
}

void TmovCriCam::AoFechar() {
  if (alteradas_.isEmpty()) return;
  if (TPerfil(kTabelasIni).ReadString(QStringLiteral("geral"), QStringLiteral("conferido")) != QLatin1String("0")) return;
  ExibirMensagem(QStringLiteral("Feche outros sistemas abertos"),
                 QStringLiteral("Novos campos foram criados, é necessário atualizar o banco de dados, por favor fechar o "
                                "sistema nos demais terminais."),
                 4, 1);
  ConferirTabelasAlteradas(alteradas_);
  alteradas_.clear();
}
