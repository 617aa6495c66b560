// The group pages of a wizard report and their keys in "<report>.Grupos".
// Pages are saved by their position (the first as ts_0 with controls
// numbered 1, and so on), so removing a page never leaves the next one
// under names that the loading would not find.
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include "foundation/ini/perfil.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/arel_form.h"

namespace {

constexpr int kMaximoResultados = 6;

const QStringList& FuncoesGrupo() {
  static const QStringList f{QStringLiteral("Soma"), QStringLiteral("Média"), QStringLiteral("Mínimo"),
                             QStringLiteral("Máximo"), QStringLiteral("Conta")};
  return f;
}

// The child of the page whose name begins with the prefix.
template <class T>
T* ControleGrupo(const QWidget* pagina, const QString& prefixo) {
  for (T* c : pagina->findChildren<T*>())
    if (c->objectName().startsWith(prefixo)) return c;
  return nullptr;
}

// The field and function choices of a result area, by row number.
QList<QComboBox*> EscolhasLinha(const QWidget* area, const QString& prefixo) {
  QList<QComboBox*> r;
  for (QComboBox* c : area->findChildren<QComboBox*>())
    if (c->objectName().startsWith(prefixo)) r << c;
  std::sort(r.begin(), r.end(), [&](QComboBox* a, QComboBox* b) { return a->y() < b->y(); });
  return r;
}

// The row number of a row control's name: after its five letters, up to "_".
int LinhaDoNome(const QString& nome) { return nome.mid(5, nome.indexOf(u'_') - 5).toInt(); }

void SelecionarValorGrupo(QComboBox* c, const QString& valor) {
  bool numero = false;
  const int indice = valor.toInt(&numero);
  if (numero) {
    c->setCurrentIndex(indice < c->count() ? indice : -1);
    return;
  }
  c->setCurrentIndex(-1);
  if (valor.isEmpty()) return;
  for (int i = 0; i < c->count(); ++i)
    if (c->itemData(i).toString().contains(QLatin1Char('|') + valor + QLatin1Char('|'))) {
      c->setCurrentIndex(i);
      return;
    }
}

}  // namespace

QWidget* TAssRel::AreaResultados(QWidget* pagina) const {
  auto* rolagem = ControleGrupo<QScrollArea>(pagina, QStringLiteral("sbRes"));
  return rolagem ? rolagem->widget() : nullptr;
}

QWidget* TAssRel::CriarGrupo() {
  const int n = pcGru->count() + 1;
  const QString sn = QString::number(n);
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("ts_%1").arg(n - 1));
  auto* gb1 = new QGroupBox(QStringLiteral("Campos de Controle de Grupo"), pagina);
  gb1->setObjectName(QStringLiteral("gb1_") + sn);
  gb1->setGeometry(0, 0, 172, 111);
  auto* ed1 = new QLineEdit(gb1);
  ed1->setObjectName(QStringLiteral("ed1_") + sn);
  ed1->setGeometry(5, 17, 161, 21);
  auto* ed2 = new QLineEdit(gb1);
  ed2->setObjectName(QStringLiteral("ed2_") + sn);
  ed2->setGeometry(5, 37, 161, 21);
  auto* rg = new TRadioGroup(pagina);
  rg->setObjectName(QStringLiteral("rg_") + sn);
  rg->setTitle(QStringLiteral("Separador de Grupo"));
  rg->SetItems({QStringLiteral("Nenhum"), QStringLiteral("Pular Linha"), QStringLiteral("Tracejado"),
                QStringLiteral("Pular Página")});
  rg->SetItemIndex(0);
  rg->setGeometry(176, 0, 115, 111);
  auto* gb = new QGroupBox(QStringLiteral("Resultados do Grupo"), pagina);
  gb->setObjectName(QStringLiteral("gb_") + sn);
  gb->setGeometry(295, 0, 329, 111);
  (new QLabel(QStringLiteral("Campo"), gb))->move(4, 14);
  (new QLabel(QStringLiteral("Função"), gb))->move(165, 14);
  auto* rolagem = new QScrollArea(gb);
  rolagem->setObjectName(QStringLiteral("sbRes") + sn);
  rolagem->setGeometry(4, 29, 321, 78);
  rolagem->setFrameShape(QFrame::NoFrame);
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("qt_resultados_") + sn);
  area->resize(300, 1);
  rolagem->setWidget(area);
  pcGru->addTab(pagina, sn);
  CriarObjetos(area, n);
  return pagina;
}

bool TAssRel::CriarObjetos(QWidget* area, int pagina) {
  const int k = static_cast<int>(EscolhasLinha(area, QStringLiteral("cbCam")).size());
  if (k >= kMaximoResultados) return false;
  const QString sufixo = QStringLiteral("%1_%2").arg(k).arg(pagina);
  const int topo = 30 * k + 1;
  auto* campo = new QComboBox(area);
  campo->setObjectName(QStringLiteral("cbCam") + sufixo);
  campo->setGeometry(0, topo, 153, 24);
  QFont negrito(QStringLiteral("Arial"));
  negrito.setBold(true);
  campo->setFont(negrito);
  for (int i = 0; i < cbCamCal->count(); ++i) {
    const QString entrada = cbCamCal->itemText(i);
    campo->addItem(ParteEntrada(entrada, 0), entrada);
  }
  campo->setCurrentIndex(-1);
  auto* funcao = new QComboBox(area);
  funcao->setObjectName(QStringLiteral("cbFun") + sufixo);
  funcao->setGeometry(160, topo, 89, 24);
  funcao->addItems(FuncoesGrupo());
  funcao->setCurrentIndex(-1);
  auto botao = [&](const QString& nome, int x, const QString& texto, const QString& cor, const QString& dica) {
    auto* b = new QToolButton(area);
    b->setObjectName(nome + sufixo);
    b->setGeometry(x, topo, 24, 24);
    b->setText(texto);
    b->setStyleSheet(QStringLiteral("color: ") + cor);
    b->setToolTip(dica);
    return b;
  };
  QToolButton* inserir =
      botao(QStringLiteral("sbIns"), 252, QStringLiteral("+"), QStringLiteral("green"), QStringLiteral("Novo|Insere nova opção"));
  QToolButton* excluir =
      botao(QStringLiteral("sbExc"), 278, QStringLiteral("-"), QStringLiteral("red"), QStringLiteral("Excluir|Remover a opção"));
  connect(inserir, &QToolButton::clicked, this, [this, area, inserir] {
    CriarObjetos(area, inserir->objectName().section(u'_', 1).toInt());
  });
  connect(excluir, &QToolButton::clicked, this, [this, area, excluir] {
    ExcluirOpcao(area, LinhaDoNome(excluir->objectName()));
  });
  for (QWidget* w : {static_cast<QWidget*>(campo), static_cast<QWidget*>(funcao), static_cast<QWidget*>(inserir),
                     static_cast<QWidget*>(excluir)})
    w->show();
  area->resize(area->width(), 30 * k + 31);
  if (auto* rolagem = qobject_cast<QScrollArea*>(area->parentWidget() ? area->parentWidget()->parentWidget() : nullptr))
    rolagem->ensureVisible(0, area->height());
  return true;
}

void TAssRel::ExcluirOpcao(QWidget* area, int linha) {
  const QString sufixo = QStringLiteral("%1_").arg(linha);
  const QList<QComboBox*> linhas = EscolhasLinha(area, QStringLiteral("cbCam"));
  if (linhas.size() <= 1) {
    for (QComboBox* c : area->findChildren<QComboBox*>()) c->setCurrentIndex(-1);
    return;
  }
  for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->objectName().mid(5).startsWith(sufixo)) {
      // The row's own remove button may be the one being clicked.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
  for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString nome = w->objectName();
    const int r = LinhaDoNome(nome);
    if (r <= linha) continue;
    w->setObjectName(nome.left(5) + QString::number(r - 1) + nome.mid(nome.indexOf(u'_')));
    w->move(w->x(), w->y() - 30);
  }
  area->resize(area->width(), area->height() - 30);
}

void TAssRel::ExcluirGrupo(int indice) {
  QWidget* pagina = pcGru->widget(indice);
  if (!pagina) return;
  pcGru->removeTab(indice);
  delete pagina;
}

void TAssRel::CriarPaginasGrupo(int quantidade) {
  for (int i = 0; i < quantidade; ++i) CriarGrupo();
}

void TAssRel::SalvarGrupos() {
  const QString secao = vRelAtu + QStringLiteral(".Grupos");
  LimparSecaoIni(secao, *ini);
  for (int i = 0; i < pcGru->count(); ++i) {
    QWidget* pagina = pcGru->widget(i);
    const QString n = QString::number(i + 1), prefixo = QStringLiteral("ts_%1.").arg(i);
    ini->WriteInteger(secao, QStringLiteral("NumeroGrupos"), pcGru->count());
    ini->WriteString(secao, prefixo + QStringLiteral("ed1_") + n, ControleGrupo<QLineEdit>(pagina, QStringLiteral("ed1_"))->text());
    ini->WriteString(secao, prefixo + QStringLiteral("ed2_") + n, ControleGrupo<QLineEdit>(pagina, QStringLiteral("ed2_"))->text());
    ini->WriteInteger(secao, prefixo + QStringLiteral("rg_") + n, ControleGrupo<TRadioGroup>(pagina, QStringLiteral("rg_"))->ItemIndex());
    QWidget* area = AreaResultados(pagina);
    const QList<QComboBox*> camposLinha = EscolhasLinha(area, QStringLiteral("cbCam"));
    const QList<QComboBox*> funcoes = EscolhasLinha(area, QStringLiteral("cbFun"));
    for (int k = 0; k < camposLinha.size(); ++k) {
      ini->WriteString(secao, prefixo + QStringLiteral("cbCam%1_%2").arg(k).arg(n),
                       ParteEntrada(camposLinha[k]->currentData().toString(), 1));
      ini->WriteInteger(secao, prefixo + QStringLiteral("cbFun%1_%2").arg(k).arg(n),
                        k < funcoes.size() ? funcoes[k]->currentIndex() : -1);
    }
  }
}

void TAssRel::CarregarGrupo() {
  const QString secao = vRelAtu + QStringLiteral(".Grupos");
  const QStringList chaves = ini->ReadSection(secao);
  for (int i = 0; i < pcGru->count(); ++i) {
    QWidget* pagina = pcGru->widget(i);
    const QString n = QString::number(i + 1), prefixo = QStringLiteral("ts_%1.").arg(i);
    ControleGrupo<QLineEdit>(pagina, QStringLiteral("ed1_"))->setText(ini->ReadString(secao, prefixo + QStringLiteral("ed1_") + n));
    ControleGrupo<QLineEdit>(pagina, QStringLiteral("ed2_"))->setText(ini->ReadString(secao, prefixo + QStringLiteral("ed2_") + n));
    ControleGrupo<TRadioGroup>(pagina, QStringLiteral("rg_"))->SetItemIndex(ini->ReadInteger(secao, prefixo + QStringLiteral("rg_") + n, 0));
    const auto daPagina = std::count_if(chaves.begin(), chaves.end(), [&](const QString& c) {
      return c.startsWith(prefixo, Qt::CaseInsensitive);
    });
    const int linhas = static_cast<int>((daPagina - 2) / 2);
    QWidget* area = AreaResultados(pagina);
    for (int k = 1; k < linhas; ++k) CriarObjetos(area, i + 1);
    for (QComboBox* c : area->findChildren<QComboBox*>()) {
      const QString nome = c->objectName();
      const int k = LinhaDoNome(nome);
      SelecionarValorGrupo(c, ini->ReadString(secao, prefixo + nome.left(5) + QStringLiteral("%1_%2").arg(k).arg(n)));
    }
  }
}
