#include "shell/cclinov.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/geral/etapas_implantacao.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/internet/email.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "shell/etapas_inicio.h"
#include "shell/painel_inicial.h"

namespace {
const QString kEtapas = QStringLiteral("\\ini\\Etapas.ini");
const QString kSecaoEtapa = QStringLiteral("Etapa");
const QString kEtapaConcluida = QStringLiteral("\\ini\\EtapaConcluida.ini");
const QString kImplantacaoConcluida = QStringLiteral("\\ini\\ImplantacaoConcluida.ini");

QPushButton* BotaoEtapas(QWidget* pai, const char* nome, const QString& legenda) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(QLatin1String(nome));
  return b;
}

// A short-lived report file: section "Dados" with the given keys and "cgc".
void GravarRelatorio(const QString& arquivo, const QString& etapa) {
  TIni ini(arquivo);
  if (!etapa.isEmpty()) ini.WriteString(QStringLiteral("Dados"), QStringLiteral("Etapa"), etapa);
  ini.WriteString(QStringLiteral("Dados"), QStringLiteral("cgc"), RegCli.Cadastro[EmpresaAtual].cgc);
  ini.Gravar();
}

// Mails the report file to the maker's support address through the maker's
// relay; the file is deleted whatever the outcome.
void EnviarRelatorio(const QString& arquivo, const QString& assunto, const QString& texto) {
  struct Apagar {
    QString caminho;
    ~Apagar() { QFile::remove(caminho); }
  } apagar{ResolverCaminho(arquivo)};
  const ServicosFabricante s = LerServicosFabricante();
  const ContaEmail& conta = s.retransmissao;
  EnviarAnexoMessagemEmail({apagar.caminho}, RegCli.Cadastro[EmpresaAtual].Fantasia, assunto, conta.usuario,
                           {s.suporte}, texto, conta.porta, conta.servidor, conta.usuario, conta.senha);
}
}  // namespace

TcadCliNov::TcadCliNov(QWidget* dono) : TForm(dono) {
  SetName(QStringLiteral("cadCliNov"));
  pImaAux = new QWidget(this);
  pImaAux->setObjectName(QStringLiteral("pImaAux"));
  pImaAux->setFixedSize(320, 300);
  iEtapas = new QLabel(pImaAux);
  iEtapas->setObjectName(QStringLiteral("iEtapas"));
  lEtapas = new QLabel(QStringLiteral("Etapas de Implantação:"), pImaAux);
  lEtapas->setObjectName(QStringLiteral("lEtapas"));
  clEtapas = new QListWidget(pImaAux);
  clEtapas->setObjectName(QStringLiteral("clEtapas"));
  clEtapas->addItem(QStringLiteral("Neste espaço cadastraremos as etapas de treinamento"));
  bInserir = BotaoEtapas(pImaAux, "bInserir", QStringLiteral("Inserir"));
  bExcluir = BotaoEtapas(pImaAux, "bExcluir", QStringLiteral("Excluir"));
  bConcluir = BotaoEtapas(pImaAux, "bConcluir", QStringLiteral("Concluir Implantação"));
  bConcluir->hide();
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(bInserir);
  botoes->addWidget(bExcluir);
  auto* coluna = new QVBoxLayout(pImaAux);
  for (QWidget* w : {static_cast<QWidget*>(iEtapas), static_cast<QWidget*>(lEtapas), static_cast<QWidget*>(clEtapas)})
    coluna->addWidget(w);
  coluna->addLayout(botoes);
  coluna->addWidget(bConcluir);

  connect(bInserir, &QPushButton::clicked, this, [this] { bInserirClick(); });
  connect(bExcluir, &QPushButton::clicked, this, [this] { bExcluirClick(); });
  connect(bConcluir, &QPushButton::clicked, this, [this] { bConcluirClick(); });
  connect(clEtapas, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { clEtapasClickCheck(i); });

  PrepararFormulario(*this);
  if (ExibindoEtapas) CarregarEtapas();
}

void TcadCliNov::CarregarEtapas() {
  const QString figura = ResolverCaminho(QStringLiteral("\\Etapas.bmp"));
  if (QFileInfo::exists(figura)) iEtapas->setPixmap(QPixmap(figura));
  carregando_ = true;
  clEtapas->clear();
  const TIni ini(kEtapas);
  for (const QString& etapa : ini.ReadSection(kSecaoEtapa)) {
    auto* item = new QListWidgetItem(etapa, clEtapas);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool aberta = ini.ReadString(kSecaoEtapa, etapa).trimmed() == QLatin1String("0");
    item->setCheckState(aberta ? Qt::Unchecked : Qt::Checked);
  }
  carregando_ = false;
  TestarConclusao();
}

void TcadCliNov::TestarConclusao() {
  for (int i = 0; i < clEtapas->count(); ++i)
    if (clEtapas->item(i)->checkState() != Qt::Checked) return;
  bConcluir->show();
}

void TcadCliNov::bInserirClick() {
  for (;;) {
    int codigo = 0;
    QString nome;
    PerguntarValor(QStringLiteral("Nova Etapa"), QStringLiteral("Nome Etapa: "), QString(), 0, codigo, nome);
    if (codigo != 1) return;
    nome = nome.trimmed();
    if (nome.isEmpty()) continue;
    carregando_ = true;
    auto* item = new QListWidgetItem(nome, clEtapas);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    carregando_ = false;
    bConcluir->hide();
    TPerfil(kEtapas).WriteString(kSecaoEtapa, nome, QStringLiteral("0"));
  }
}

void TcadCliNov::bExcluirClick() {
  QListWidgetItem* item = clEtapas->currentItem();
  if (!item) return;
  const QString nome = item->text();
  if (ExibirMensagem(QStringLiteral("Excluindo Etapa"), QStringLiteral("Deseja excluir a etapa: ") + nome, 2, 1) != 1)
    return;
  TPerfil(kEtapas).DeleteKey(kSecaoEtapa, nome);
  delete item;
  TestarConclusao();
}

void TcadCliNov::clEtapasClickCheck(QListWidgetItem* item) {
  if (carregando_ || !item) return;
  const bool marcada = item->checkState() == Qt::Checked;
  TPerfil(kEtapas).WriteString(kSecaoEtapa, item->text(), marcada ? QStringLiteral("1") : QStringLiteral("0"));
  if (!marcada) {
    bConcluir->hide();
    return;
  }
  int codigo = 0;
  QString nota;
  PerguntarValor(QStringLiteral("Conclusão de Etapa"), QStringLiteral("Concluimos: "), QString(), 0, codigo, nota);
  if (codigo == 1) {
    GravarRelatorio(kEtapaConcluida, item->text() + QStringLiteral(": ") + nota);
    struct Testar {
      TcadCliNov* f;
      ~Testar() { f->TestarConclusao(); }
    } testar{this};
    EnviarRelatorio(kEtapaConcluida, QStringLiteral("Realização de Treinamento"), QStringLiteral("Etapa Concluida"));
    return;
  }
  TestarConclusao();
}

void TcadCliNov::bConcluirClick() {
  GravarRelatorio(kImplantacaoConcluida, QString());
  EnviarRelatorio(kImplantacaoConcluida, QStringLiteral("Implantacao Concluida"), QStringLiteral("Implantacao Concluida"));
  pImaAux->hide();
  QFile::remove(ResolverCaminho(kEtapaConcluida));
  TPerfil(kEtapas).WriteString(QStringLiteral("Geral"), QStringLiteral("Concluido"), QStringLiteral("1"));
}

void InstalarEtapaImplantacao() {
  Encadear(EtapasInicioAtuais().EtapasImplantacao,
           [](QMainWindow& janela) { ExibirEtapasImplantacao(PainelInicial(janela)); });
}
