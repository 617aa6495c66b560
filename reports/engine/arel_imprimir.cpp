// Starting and ending a wizard print on the main thread: the parameters
// dialog, the request for the worker, the progress window, and the end
// (the pending message, or the text file shown or opened).
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

#include "foundation/datas/datas.h"
#include "foundation/impressao/erro_impressao.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/teclas_formulario.h"
#include "reports/engine/arel_impressao.h"
#include "reports/engine/saidas.h"

namespace {

const QString kNaoPodeImprimirImp = QStringLiteral("Não pode Imprimir");
constexpr qint64 kMaiorPrevia = 20 * 1024 * 1024;

bool EhParametroImp(const QString& entrada) {
  return entrada.section(u'|', 4, 4).toUpper() == QLatin1String("PARAMETRO=1");
}

QString CabecalhoOperadorDialogo(const QString& letra) {
  static const QHash<QString, QString> t{
      {QStringLiteral("t"), QStringLiteral(" todos")},     {QStringLiteral("i"), QStringLiteral(" começa com")},
      {QStringLiteral("c"), QStringLiteral(" contém")},    {QStringLiteral(">"), QStringLiteral(" maior que")},
      {QStringLiteral("<"), QStringLiteral(" menor que")}, {QStringLiteral("="), QStringLiteral(" igual a")},
      {QStringLiteral("e"), QStringLiteral(" entre")},     {QStringLiteral("n"), QStringLiteral(" é nulo")}};
  return t.value(letra).leftJustified(11, u' ');
}

// An edit of the parameters dialog: a date value gets the date mask.
QLineEdit* EditParametro(QWidget* pai, const QString& nome, const QString& valor, int x, int topo) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setGeometry(x, topo, 200, 24);
  QFont fonte(QStringLiteral("courier"), 12);
  fonte.setBold(true);
  e->setFont(fonte);
  if (ValidarData(valor)) e->setInputMask(QStringLiteral("00/00/0000;_"));
  e->setText(valor);
  e->setCursorPosition(0);
  return e;
}

}  // namespace

void TAssRel::Imprimir(const QString& pasta, const QString& arquivoIni, int relatorio, const QString& tabela,
                       const QString& titulo) {
  Preparar(pasta, arquivoIni, titulo, tabela);
  vRelAtu.clear();
  if (lbRel->count() == 0) return;
  lbRel->setCurrentRow(std::clamp(relatorio, 0, lbRel->count() - 1));
  CarregarRelatorio();
  EstaAberto = false;
  ImprimirRelatorioAtual();
}

void TAssRel::Button1Click() {
  if (!lbRel->currentItem()) return;
  if (lbRel->currentItem()->text() != vRelAtu) CarregarRelatorio();
  Salvar();
  EstaAberto = true;
  ImprimirRelatorioAtual();
}

void TAssRel::HabilitarAreas(bool sim) {
  pcAss->setEnabled(sim);
  if (auto* painel = findChild<QWidget*>(QStringLiteral("pRel"))) painel->setEnabled(sim);
}

bool TAssRel::PerguntarParametros() {
  TForm dialogo(this);
  dialogo.setObjectName(QStringLiteral("ParametrosImpressao"));
  dialogo.SetCaption(QStringLiteral("Parâmetros de Impressão"));
  dialogo.setFixedSize(560, 220);
  AnexarTeclasFormulario(dialogo);
  struct Linha {
    int indice;
    QLineEdit *e1, *e2;
  };
  std::vector<Linha> linhas;
  int r = 0;
  for (int i = 0; i < lbCamCon->count() && i < lbCon->count(); ++i) {
    const QString entrada = lbCamCon->item(i)->text();
    if (!EhParametroImp(entrada)) continue;
    const QString valor = lbCon->item(i)->text(), id = ParteEntrada(entrada, 1);
    const QString semPonto = QString(id).remove(u'.');
    auto* rotulo = new QLabel(ParteEntrada(entrada, 0) + CabecalhoOperadorDialogo(ParteEntrada(valor, 0)), &dialogo);
    rotulo->setObjectName(QStringLiteral("l") + semPonto);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulo->setGeometry(0, 25 * r + 10, 100, 17);
    Linha l{i, EditParametro(&dialogo, QStringLiteral("eVlr1%1%2").arg(i).arg(semPonto), ParteEntrada(valor, 1), 107,
                             25 * r + 6),
            nullptr};
    if (id.toUpper().contains(QLatin1String(".COD")))
      l.e1->setProperty("Hint", QStringLiteral("@") + id + QLatin1Char('|'));
    if (!ParteEntrada(valor, 2).isEmpty())
      l.e2 = EditParametro(&dialogo, QStringLiteral("eVlr2%1%2").arg(i).arg(semPonto), ParteEntrada(valor, 2), 312,
                           25 * r + 6);
    linhas.push_back(l);
    ++r;
  }
  static const QStringList tipos{QStringLiteral("Arquivo texto"), QStringLiteral("Modo Texto"),
                                 QStringLiteral("Modo Gráfico")};
  const int tipo = rgSai->ItemIndex();
  const QString destino = tipo == 0 ? eArq->text() : tipo == 1 ? eImpMat->currentText() : tipo == 2 ? eImpJat->currentText() : QString();
  auto* padrao = new QRadioButton(QStringLiteral("Padrão"), &dialogo);
  padrao->setObjectName(QStringLiteral("rbPadrao"));
  padrao->setChecked(true);
  padrao->setToolTip(tipos.value(tipo) + QStringLiteral(": ") + destino);
  padrao->setGeometry(10, 160, 150, 20);
  auto* configurar = new QPushButton(QStringLiteral("Configurar Impressão"), &dialogo);
  configurar->setObjectName(QStringLiteral("bConfigurar"));
  configurar->setGeometry(170, 185, 150, 27);
  connect(configurar, &QPushButton::clicked, this, [this] { ConfigurarImpressao(); });
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
  ok->setObjectName(QStringLiteral("bOk"));
  ok->setGeometry(390, 185, 75, 27);
  connect(ok, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrOk); });
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
  cancelar->setObjectName(QStringLiteral("bCancelar"));
  cancelar->setGeometry(475, 185, 75, 27);
  connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrCancel); });
  if (dialogo.ShowModal() != mrOk) return false;
  for (const Linha& l : linhas) {
    const QString antes = lbCon->item(l.indice)->text();
    const QString segundo = l.e2 ? l.e2->text() : ParteEntrada(antes, 2);
    lbCon->item(l.indice)->setText(ParteEntrada(antes, 0) + QLatin1Char('|') + l.e1->text() + QLatin1Char('|') + segundo);
  }
  Salvar();
  return true;
}

PedidoImpressaoAssistente TAssRel::MontarPedido() {
  PedidoImpressaoAssistente pedido;
  pedido.conexao = p->Connection()->Parametros;
  pedido.tabela = vTabela->TableName();
  pedido.vNomTab = vNomTab;
  pedido.sql = p->SQL;
  for (const auto& f : p->Fields())
    pedido.campos.push_back({f->FieldName(), f->Name, f->DisplayLabel, f->DataType(), f->Size(), f->Calculated(), f->Visible});
  pedido.camposConsulta = campos;
  for (int i = 0; i < lbImpEsc->count(); ++i) pedido.impressos << lbImpEsc->item(i)->text();
  pedido.grupos = CarregarGrupos();
  for (int i = 0; i < lbCamCon->count() && i < lbCon->count(); ++i) {
    const QString entrada = lbCamCon->item(i)->text(), valor = lbCon->item(i)->text();
    if (!EhParametroImp(entrada)) continue;
    ParametroImpressao par{ParteEntrada(entrada, 0), ParteEntrada(entrada, 1), ParteEntrada(valor, 0),
                           ParteEntrada(valor, 1), ParteEntrada(valor, 2), {}};
    par.relacoes = RelacoesDoCodigo(par.id);
    pedido.parametros.push_back(par);
  }
  pedido.TipoRelatorio = rgTipRel->ItemIndex();
  pedido.TipoCabecalhoFicha = rgTipCab->ItemIndex();
  pedido.SeparadorCadastro = rgSepCad->ItemIndex();
  pedido.LinhasFicha = eLinFic->text().trimmed().toInt();
  pedido.EntreLinhasFicha = eEntLin->text().trimmed().toInt();
  pedido.ConfigCabecalhoFicha = eConCab->text();
  pedido.CabecalhoFicha = eCabFic->text();
  pedido.TiraConfigCabecalhoFicha = eTirCon->text();
  pedido.rodapeFicha = mRodFic->toPlainText().split(u'\n');
  while (!pedido.rodapeFicha.isEmpty() && pedido.rodapeFicha.last().isEmpty()) pedido.rodapeFicha.removeLast();
  pedido.EjectFinal = cbEjeFin->isChecked();
  pedido.SomarVenda = ini && ini->FileName().toUpper().contains(QLatin1String("CADCLI")) &&
                      ini->ReadString(vRelAtu, QStringLiteral("SomarVenda")) == QLatin1String("1");
  pedido.titulo = vCaption;
  pedido.relatorio = vRelAtu;
  pedido.tituloPrograma = QCoreApplication::applicationName();
  pedido.empresa = RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial;
  pedido.agora = Relogio::Agora();
  pedido.vNumCol = vNumCol;
  pedido.vNumLin = vNumLin;
  pedido.aposRegistro = AposRegistroImpressao;
  return pedido;
}

// The relations of the id's table whose text names the id: where the
// description of a code typed for it is found.
std::vector<RelacaoCodigo> TAssRel::RelacoesDoCodigo(const QString& id) const {
  std::vector<RelacaoCodigo> r;
  const QString tabela = id.section(u'.', 0, 0).section(u'_', -1);
  for (const auto& [chave, valor] : iniTab->Secao(tabela + QStringLiteral(".relacionamentos"))) {
    if (!valor.toUpper().contains(id.toUpper())) continue;
    const QString condicao = valor.section(u'|', 0, 0);
    r.push_back({chave.section(u'_', 0, 0), condicao.section(u'=', 0, 0).section(u'.', 1)});
  }
  return r;
}

// The groups of the pages as the print reads them; the table starts empty
// for every print.
std::vector<tGrupos> TAssRel::CarregarGrupos() const {
  std::vector<tGrupos> grupos;
  for (int i = 0; i < pcGru->count() && i < 256; ++i) {
    QWidget* pagina = pcGru->widget(i);
    tGrupos g;
    for (auto* rg : pagina->findChildren<TRadioGroup*>()) g.Separador = rg->ItemIndex();
    const auto edits = pagina->findChildren<QLineEdit*>();
    for (QLineEdit* e : edits) {
      if (e->objectName().startsWith(QLatin1String("ed1_"))) {
        const QStringList nomes = e->text().split(u';');
        for (int k = 0; k < 4; ++k) g.NomeCampo[static_cast<size_t>(k)] = nomes.value(k).trimmed().left(40);
      } else if (e->objectName().startsWith(QLatin1String("ed2_"))) {
        g.Agregado = e->text().trimmed() == QLatin1String("true");
      }
    }
    QWidget* area = AreaResultados(pagina);
    for (QComboBox* c : area->findChildren<QComboBox*>()) {
      const QString nome = c->objectName();
      const int k = nome.mid(5, nome.indexOf(u'_') - 5).toInt();
      if (k < 0 || k > 5) continue;
      tFuncoes& f = g.funcao[static_cast<size_t>(k)];
      if (nome.startsWith(QLatin1String("cbCam"))) {
        const QString id = ParteEntrada(c->currentData().toString(), 1).section(u'(', 0, 0);
        f.Campo = id.section(u'.', 1);
        if (!f.Campo.isEmpty()) f.NomeCampo = id.section(u'.', 0, 0) + QLatin1Char('_') + f.Campo;
      } else if (nome.startsWith(QLatin1String("cbFun"))) {
        f.funcao = c->currentText();
      }
    }
    grupos.push_back(g);
  }
  return grupos;
}

void TAssRel::ImprimirRelatorioAtual() {
  HabilitarAreas(false);
  if (!PerguntarParametros()) {
    HabilitarAreas(true);
    return;
  }
  ErroImpressao.imprimindo = true;
  vNumCol = 0;
  vNumLin = 0;
  tipoSaidaImpressao_ = rgSai->ItemIndex();
  try {
    CriaOrdem();
    ReiniciarPosicaoImpressao();
    if (!InicializarSaida(saidaImpressao_)) {
      TerminouImpressao();
      return;
    }
  } catch (const std::exception& e) {
    DefinirErroImpressao(kNaoPodeImprimirImp, QStringLiteral("Erro desconhecido||Mensagem:|") + QString::fromUtf8(e.what()));
    TerminouImpressao();
    return;
  }
  tImpRel trabalho(MontarPedido(), saidaImpressao_->Dispositivo());
  MostrarProgresso(trabalho);
  QEventLoop espera;
  connect(&trabalho, &QThread::finished, &espera, &QEventLoop::quit);
  trabalho.start();
  espera.exec();
  trabalho.wait();
  if (!trabalho.Erro().isEmpty())
    DefinirErroImpressao(kNaoPodeImprimirImp, QStringLiteral("Erro desconhecido||Mensagem:|") + trabalho.Erro());
  TerminouImpressao();
}

void TAssRel::MostrarProgresso(tImpRel& trabalho) {
  progresso_ = std::make_unique<TForm>(this);
  progresso_->setObjectName(QStringLiteral("Progresso"));
  progresso_->SetCaption(QStringLiteral("Imprimindo..."));
  progresso_->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
  progresso_->setFixedSize(225, 120);
  auto* barra = new QProgressBar(progresso_.get());
  barra->setObjectName(QStringLiteral("pbImp"));
  barra->setGeometry(10, 20, 205, 20);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), progresso_.get());
  cancelar->setObjectName(QStringLiteral("bCan"));
  cancelar->setGeometry(75, 70, 75, 27);
  connect(cancelar, &QPushButton::clicked, this, [&trabalho] { trabalho.Parar = true; });
  connect(&trabalho, &tImpRel::maximo, barra, &QProgressBar::setMaximum, Qt::QueuedConnection);
  connect(&trabalho, &tImpRel::avancou, barra, &QProgressBar::setValue, Qt::QueuedConnection);
  progresso_->show();
}

void TAssRel::TerminouImpressao() {
  progresso_.reset();
  HabilitarAreas(true);
  ErroImpressao.imprimindo = false;
  QString erroFechar;
  if (saidaImpressao_) {
    try {
      saidaImpressao_->Fechar();
    } catch (const std::exception& e) {
      erroFechar = QString::fromUtf8(e.what());
    }
    saidaImpressao_.reset();
  }
  if (!ErroImpressao.caption.isEmpty()) {
    MostrarErroImpressao();
    return;
  }
  if (!erroFechar.isEmpty()) {
    ExibirMensagem(kNaoPodeImprimirImp, erroFechar, 1, 1);
    return;
  }
  if (tipoSaidaImpressao_ != 0) return;
  const QString arquivo = ResolverCaminho(eArq->text());
  if (!EstaAberto) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    return;
  }
  if (MostrarPrevia(arquivo)) return;
  if (ExibirMensagem(QStringLiteral("Arquivo muito grande"), QStringLiteral("Deseja abri-lo no visualizador de textos?"), 2,
                     2) == 1)
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

bool TAssRel::MostrarPrevia(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaiorPrevia) return false;
  QFont fonte(QStringLiteral("Courier New"), vNumCol > 80 ? 10 : 12);
  fonte.setStyleHint(QFont::TypeWriter);
  mVis->setFont(fonte);
  mVis->setPlainText(Cp1252::Decodificar(f.readAll()).remove(u'\r').replace(QChar(12), u'\n'));
  mVis->setGeometry(0, 0, vNumCol > 80 ? 1120 : 800, height());
  mVis->show();
  mVis->raise();
  mVis->setFocus();
  return true;
}

void TAssRel::ImprimirPrevia() {
  QString erro;
  const QString impressora =
      ImpressoraAtual().nome.isEmpty() ? SistemaImpressaoAtual().ImpressoraPadrao() : ImpressoraAtual().nome;
  QByteArray dados;
  for (const QString& linha : mVis->toPlainText().split(u'\n')) dados += Cp1252::CodificarSubstituindo(linha) + "\r\n";
  if (!SistemaImpressaoAtual().EnviarBruto(impressora, dados, vRelAtu, erro))
    ExibirMensagem(kNaoPodeImprimirImp, erro, 1, 1);
}

bool TAssRel::TeclaPrevia(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    mVis->hide();
    return true;
  }
  if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier)) {
    ImprimirPrevia();
    return true;
  }
  return false;
}
