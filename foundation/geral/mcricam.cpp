#include "foundation/geral/mcricam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/geral/campos_usuario.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_mcricam.h"

namespace {
const QString kTabelasIni = QStringLiteral("\\ini\\tabelas.ini");
}  // namespace

TmovCriCam::TmovCriCam(QWidget* dono) : TForm(dono) {
  Montar();
  eTabRel->addItem(QString());
  eTabRel->addItems(TPerfil(kTabelasIni).ReadSection(QStringLiteral("tabelas")));
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
  OnClose = [this](TForm&, TCloseAction&) { AoFechar(); };
}

void TmovCriCam::Montar() {
  Ui::TmovCriCam ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  eTabCam = ui.eTabCam;
  eTexExiTab = ui.eTexExiTab;
  eNomCam = ui.eNomCam;
  eTexExiCam = ui.eTexExiCam;
  eTipCam = ui.eTipCam;
  lTamCam = ui.lTamCam;
  eTamCam = ui.eTamCam;
  eValDefCam = ui.eValDefCam;
  cbObrCam = ui.cbObrCam;
  eTabRel = ui.eTabRel;
  eCamRel = ui.eCamRel;
  bConfirmar = ui.bConfirmar;
  bExcluir = ui.bExcluir;
  bCancelar = ui.bCancelar;
  for (const QString& item : TiposCampoUsuario()) eTipCam->addItem(item.section(u'|', 1), item);

  connect(eTabCam, &QComboBox::currentTextChanged, this, [this] { TabelaEscolhida(); });
  connect(eNomCam, &QLineEdit::editingFinished, this, [this] { CarregarCampo(); });
  DeixarTeclaAoControle(eNomCam, Qt::Key_Return);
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
