// The general parameters of a report (one row per described key) and the
// two dialogs that lend the wizard's panels: the settings of a text report
// ("Configurar Impressão") and the output of a wizard print ("Onde
// Imprimir").
#include <algorithm>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "foundation/ini/perfil.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/arel_form.h"

void TAssRel::CarregaParametrosGerais(const QString& NomeRelatorio, TPerfil& Ini) {
  QWidget* area = sbParGer->widget();
  for (QObject* filho : area->children()) delete filho;
  int r = 0;
  for (const QString& chave : Ini.ReadSection(NomeRelatorio)) {
    const QString descricao = Ini.ReadString(NomeRelatorio + QStringLiteral(".descricoes"), chave);
    if (descricao.isEmpty()) continue;
    const QString valor = Ini.ReadString(NomeRelatorio, chave);
    auto* rotulo = new QLabel(descricao.section(u'|', 0, 0), area);
    rotulo->setObjectName(QStringLiteral("l") + chave);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setGeometry(0, 25 * r + 10, 100, 17);
    QWidget* controle = nullptr;
    if (descricao.section(u'|', 2, 2) == QLatin1String("b")) {
      auto* caixa = new QCheckBox(area);
      caixa->setGeometry(107, 25 * r + 10, 19, 17);
      caixa->setChecked(valor == QLatin1String("1"));
      controle = caixa;
    } else {
      auto* edit = new QLineEdit(valor, area);
      edit->setGeometry(107, 25 * r + 6, 250, 24);
      QFont fonte(QStringLiteral("courier"), 12);
      fonte.setBold(true);
      edit->setFont(fonte);
      controle = edit;
    }
    controle->setObjectName(chave);
    controle->setProperty("Hint", QStringLiteral("|") + descricao.section(u'|', 1, 1));
    controle->setStatusTip(descricao.section(u'|', 1, 1));
    rotulo->setBuddy(controle);
    ++r;
  }
  area->resize(qMax(area->width(), 370), 25 * r + 16);
  for (QWidget* w : area->findChildren<QWidget*>()) w->show();
}

void TAssRel::SalvarParametrosGerais() { GravarControles(pParGer1, *ini, vRelAtu); }

void TAssRel::ConfiguraRelatorio(const QString& diretorio, const QString& nome, const QString& sessao,
                                 const QString& documento) {
  cfgDiretorio = diretorio;
  cfgNome = nome;
  cfgSessao = sessao;
  TForm dialogo(this);
  dialogo.setObjectName(QStringLiteral("ConfigurarImpressao"));
  dialogo.SetCaption(documento.isEmpty() ? QStringLiteral("Configurar Impressão")
                                         : QStringLiteral("Configurar Impressão - ") + documento);
  QWidget* paiParametros = pParGer1->parentWidget();
  QWidget* paiSaida = pOndImp->parentWidget();
  // A wizard never shown has not laid out its panels yet: measure what
  // their contents need, not the size they were created with.
  const QSize parametros = pParGer1->sizeHint().expandedTo(pParGer1->minimumSizeHint()).expandedTo(pParGer1->size());
  const QSize saida = pOndImp->sizeHint().expandedTo(pOndImp->minimumSizeHint()).expandedTo(pOndImp->size());
  const int largura = std::max(parametros.width(), saida.width());
  pParGer1->setParent(&dialogo);
  pParGer1->setGeometry(5, 5, largura, parametros.height());
  pOndImp->setParent(&dialogo);
  pOndImp->setGeometry(5, pParGer1->y() + pParGer1->height() + 5, largura, std::max(210, saida.height()));
  bSim->show();
  bNao->show();
  dialogo.setFixedSize(largura + 10, pParGer1->height() + pOndImp->height() + 23);
  TPerfil arq(diretorio + QStringLiteral("\\ini\\") + nome);
  LerControles(pOndImp, arq, sessao);
  CarregaParametrosGerais(sessao, arq);
  pParGer1->show();
  pOndImp->show();
  if (dialogo.ShowModal() == mrOk) {
    GravarControles(pOndImp, arq, sessao);
    GravarControles(pParGer1, arq, sessao);
  }
  bSim->hide();
  bNao->hide();
  pParGer1->setParent(paiParametros);
  pOndImp->setParent(paiSaida);
  if (paiParametros && paiParametros->layout()) paiParametros->layout()->addWidget(pParGer1);
  if (paiSaida && paiSaida->layout()) paiSaida->layout()->addWidget(pOndImp);
}

void TAssRel::ConfigurarImpressao() {
  QWidget* pai = pOndImp->parentWidget();
  ExibirPainelModal(pOndImp, QStringLiteral("Onde Imprimir"), QStringLiteral("OndeImprimir"));
  pOndImp->setParent(pai);
  if (pai && pai->layout()) pai->layout()->addWidget(pOndImp);
  pOndImp->show();
}
