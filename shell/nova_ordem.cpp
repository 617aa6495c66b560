#include "shell/nova_ordem.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

namespace {
// The panel's parts, made once per main window.
struct PainelNovaOrdem {
  QFrame* pNovInd;
  QComboBox* eTabInd;
  QComboBox* eCamInd;
};

void FecharNovaOrdem(QWidget* painel, int resultado) {
  if (TForm* f = FormularioDe(painel); f && f->Modal()) f->SetModalResult(resultado);
}

void PreencherCampos(QComboBox& eCamInd, const QString& tabela) {
  eCamInd.clear();
  eCamInd.addItems(TPerfil(QStringLiteral("\\ini\\tabelas.ini")).ReadSection(tabela + QStringLiteral(".campos")));
}

PainelNovaOrdem CriarPainelNovaOrdem(QMainWindow& janela) {
  PainelNovaOrdem p;
  p.pNovInd = new QFrame(&janela);
  p.pNovInd->setObjectName(QStringLiteral("pNovInd"));
  p.pNovInd->hide();
  auto* g = new QGridLayout(p.pNovInd);
  g->addWidget(new QLabel(QStringLiteral("Tabela:"), p.pNovInd), 0, 0);
  p.eTabInd = new QComboBox(p.pNovInd);
  p.eTabInd->setObjectName(QStringLiteral("eTabInd"));
  p.eTabInd->addItems({QStringLiteral("PedEnt"), QStringLiteral("ReqMat"), QStringLiteral("DevCom")});
  p.eTabInd->setCurrentIndex(-1);
  g->addWidget(p.eTabInd, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Campo:"), p.pNovInd), 1, 0);
  p.eCamInd = new QComboBox(p.pNovInd);
  p.eCamInd->setObjectName(QStringLiteral("eCamInd"));
  g->addWidget(p.eCamInd, 1, 1);
  auto* bConfirmar = new QPushButton(QStringLiteral("&Confirmar"), p.pNovInd);
  bConfirmar->setObjectName(QStringLiteral("bConNovInd"));
  auto* bCancelar = new QPushButton(QStringLiteral("Cancelar"), p.pNovInd);
  bCancelar->setObjectName(QStringLiteral("bCanNovInd"));
  g->addWidget(bConfirmar, 2, 0);
  g->addWidget(bCancelar, 2, 1);
  QFrame* painel = p.pNovInd;
  QComboBox* campos = p.eCamInd;
  QObject::connect(p.eTabInd, &QComboBox::textActivated, painel,
                   [campos](const QString& tabela) { PreencherCampos(*campos, tabela); });
  QObject::connect(bConfirmar, &QPushButton::clicked, painel, [painel] { FecharNovaOrdem(painel, mrOk); });
  QObject::connect(bCancelar, &QPushButton::clicked, painel, [painel] { FecharNovaOrdem(painel, mrCancel); });
  return p;
}

PainelNovaOrdem PainelDaJanela(QMainWindow& janela) {
  if (auto* painel = janela.findChild<QFrame*>(QStringLiteral("pNovInd")))
    return {painel, painel->findChild<QComboBox*>(QStringLiteral("eTabInd")),
            painel->findChild<QComboBox*>(QStringLiteral("eCamInd"))};
  return CriarPainelNovaOrdem(janela);
}

void GravarOrdem(const QString& arquivo, const QString& tabela, const QString& campo) {
  TPerfil(arquivo).WriteString(tabela + QStringLiteral(".Indices"), campo, QStringLiteral("2"));
}
}  // namespace

void NovaOrdemnoCadastro1Click(QMainWindow& janela) {
  if (!VerificarAcesso(QStringLiteral("NovaOrdemCadastro"))) return;
  const PainelNovaOrdem p = PainelDaJanela(janela);
  if (ExibirPainelModal(p.pNovInd, QStringLiteral("Criando Nova Ordem"), QStringLiteral("fNovInd")) != mrOk) return;
  const QString tabela = p.eTabInd->currentText();
  const QString campo = p.eCamInd->currentText();
  if (tabela.isEmpty() || campo.isEmpty()) return;
  GravarOrdem(QStringLiteral("\\ini\\tabger.ini"), tabela, campo);
  GravarOrdem(QStringLiteral("\\ini\\tabelas.ini"), tabela, campo);
  ConferirTabelas(QString(), true, nullptr, nullptr, QString());
}
