#include "finance/collection/impret.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "finance/collection/arquivamento_retorno.h"
#include "finance/collection/retorno/modelo_retorno.h"
#include "foundation/arquivos/listagem.h"
#include "foundation/dialogos.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_impret.h"

namespace {

enum ColunaRetorno { cSit, cDesSit, cSerCodMov, cSerDesMov, cCli, cValOri, cValPag, cDatVenRet, cDatRec, cDatLanCc,
                     cValCus, cNosNum, cDesImo, kColunasRetorno };

QString DataGradeRetorno(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QTableWidgetItem* ValorGradeRetorno(const Decimal& v) {
  auto* i = new QTableWidgetItem(v.Formatar(2));
  i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return i;
}

}  // namespace

TImpRet::TImpRet(QWidget* dono) : TForm(dono) {
  Ui::TImpRet ui;
  ui.setupUi(this);
  Edit1 = ui.Edit1, eDatIni = ui.eDatIni, eDatRet = ui.eDatRet, eSomLiq = ui.eSomLiq, eDatArq = ui.eDatArq;
  eArqSel = ui.eArqSel, SpeedButton1 = ui.SpeedButton1, SpeedButton2 = ui.SpeedButton2, cbDatCre = ui.cbDatCre;
  Button1 = ui.Button1, Button2 = ui.Button2, bRecibo = ui.bRecibo, bCon = ui.bCon;
  FileListBox1 = ui.FileListBox1, DBGrid1 = ui.DBGrid1, mObs = ui.mObs;
  eDatIni->setInputMask(QStringLiteral("99/9999;_"));
  DBGrid1->setColumnCount(kColunasRetorno);
  DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Situação"), QStringLiteral("Descrição da Operação"),
                                      QStringLiteral("Cód"), QStringLiteral("Movimento"), QStringLiteral("Cliente"),
                                      QStringLiteral("Vlr Original"), QStringLiteral("Vlr Pago"),
                                      QStringLiteral("Vencimento"), QStringLiteral("Recebimento"),
                                      QStringLiteral("Creditado"), QStringLiteral("Custas"),
                                      QStringLiteral("Nosso Número"), QStringLiteral("Imóvel")});
  DBGrid1->verticalHeader()->hide();
  // The current row light blue.
  DBGrid1->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #E0EAFC; selection-color: black; }"));
  ini = std::make_unique<TIni>(QStringLiteral("\\ini\\retorno.ini"));
  modelo_ = std::make_unique<ModeloRetorno>(*ini);
  PrepararFormulario(*this);
  DBGrid1->setColumnHidden(cDesImo, !UsaImobiliaria);
  if (MesRevisto().isEmpty()) ArquivarRetornos(Edit1->text().trimmed());
  PreencherLista();
  const int salvo = eArqSel->text().toInt();
  if (salvo >= 0 && salvo < FileListBox1->count()) FileListBox1->setCurrentRow(salvo);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { PreencherLista(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    PedidoArquivo p;
    p.titulo = QStringLiteral("Abre os arquivos de retorno");
    p.filtro = QStringLiteral("Retorno (*.ret *.RET *.Ret);;Todos (*)");
    p.pasta = Edit1->text();
    const QStringList escolhidos = DialogosAtuais().EscolherArquivo(p);
    if (!escolhidos.isEmpty()) Edit1->setText(QFileInfo(escolhidos.first()).absolutePath());
  });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { PreencherLista(); });
  AoEnter(eDatIni, [this] { PreencherLista(); });
  connect(FileListBox1, &QListWidget::itemClicked, this, [this] { BitBtn1Click(); });
  connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
    reciboDesde_ = std::max(linha, 0);
    MostrarObs();
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(bRecibo, &QPushButton::clicked, this, [this] { bReciboClick(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  OnClose = [this](TForm& f, TCloseAction& acao) {
    eDatIni->clear();
    eArqSel->setText(QString::number(FileListBox1->currentRow()));
    SalvarEstadoFormulario(f, acao);
  };
}

TImpRet::~TImpRet() = default;

QString TImpRet::MesRevisto() const {
  const QString t = eDatIni->text();
  bool okMes = false, okAno = false;
  const int mes = t.left(2).toInt(&okMes);
  const int ano = t.mid(3, 4).toInt(&okAno);
  if (!okMes || !okAno || mes < 1 || mes > 12 || ano < 1900 || t.mid(3).trimmed().size() != 4) return {};
  return t.left(2) + t.mid(3, 4);
}

void TImpRet::PreencherLista() {
  FileListBox1->clear();
  QString pasta = Edit1->text().trimmed();
  if (pasta.isEmpty()) return;
  const QString mes = MesRevisto();
  if (!mes.isEmpty()) pasta += u'/' + mes;
  QStringList lista;
  ListarArquivosPasta(pasta, lista, false, QString(), false, 1);
  lista.sort();
  for (const QString& entrada : lista) {
    // "yy/mm/dd hh:nn - name" shown as "dd/mm/yy - name".
    const QString nome = entrada.mid(17);
    auto* item = new QListWidgetItem(entrada.mid(6, 2) + u'/' + entrada.mid(3, 2) + u'/' + entrada.left(2) +
                                     QStringLiteral(" - ") + nome);
    item->setData(Qt::UserRole, nome);
    item->setData(Qt::UserRole + 1, entrada.left(8));
    FileListBox1->addItem(item);
  }
}

QString TImpRet::ArquivoSelecionado() const {
  const QListWidgetItem* item = FileListBox1->currentItem();
  if (!item) return {};
  const QString mes = MesRevisto();
  return Edit1->text().trimmed() + u'/' + (mes.isEmpty() ? QString() : mes + u'/') +
         item->data(Qt::UserRole).toString();
}

void TImpRet::BitBtn1Click() {
  eArqSel->setText(QString::number(FileListBox1->currentRow()));
  const QString arquivo = ArquivoSelecionado();
  if (arquivo.isEmpty()) return;
  bool reler = false;
  // A slip number recovered from the change log shows the row found on a second reading.
  if (LerArquivo(arquivo, reler) && reler) LerArquivo(arquivo, reler);
}

bool TImpRet::MensagemFalhaLeitura(LeituraRetorno::Falha falha) {
  switch (falha) {
    case LeituraRetorno::Falha::Nenhuma:
      return false;
    case LeituraRetorno::Falha::SemMovimentacao:
      ExibirMensagem(QStringLiteral("Arquivo sem movimentação"),
                     QStringLiteral("O arquivo de retorno selecionado não contém registros para serem processados"), 4, 1);
      break;
    case LeituraRetorno::Falha::SemBancos:
      ExibirMensagem(QStringLiteral("Configuração Inválida"),
                     QStringLiteral("O arquivo retorno.ini não foi encontrado, comunique o suporte da ZELKOR"), 4, 1);
      break;
    case LeituraRetorno::Falha::NaoReconhecido:
      ExibirMensagem(QStringLiteral("Erro na leitura do arquivo de Retorno"),
                     QStringLiteral("Favor verificar se o arquivo de retorno|esta de acordo com o padrão do banco.||"
                                    "Entre em contato com o nosso suporte|para maior avaliação||ou envie para nosso "
                                    "E-Mail: ") + LerServicosFabricante().suporte,
                     1, 1);
      break;
    case LeituraRetorno::Falha::CabecalhoVazio:
      ExibirMensagem(QStringLiteral("Retorno.ini Incorreto"), QStringLiteral("Verifique as configurações do arquivo."), 1, 1);
      break;
  }
  return true;
}

bool TImpRet::ContaDoArquivo() {
  conta_ = EncontrarConta(cabecalho_);
  if (conta_.situacao == ContaRetorno::Situacao::SemCedente) {
    ExibirMensagem(QStringLiteral("Cedente não encontrado"),
                   QStringLiteral("Verifique em Cadastro->Conta Corrente->Emissão de boletos(carteiras) se o cedente "
                                  "está cadastrado"),
                   1, 1);
    return false;
  }
  if (conta_.situacao == ContaRetorno::Situacao::NaoEncontrada) {
    ExibirMensagem(QStringLiteral("Conta corrente não encontrada"),
                   QStringLiteral("Verifique os dados abaixo no cadastro de conta corrente, nesta base de dados ou em "
                                  "outras, que voce tenha instalado|Banco: ") +
                       cabecalho_.Banco + QStringLiteral("|Agência: ") + cabecalho_.Agencia +
                       QStringLiteral("|Conta: ") + cabecalho_.Conta + QStringLiteral("|Cedente: ") + cabecalho_.Cedente,
                   4, 1);
    return false;
  }
  return true;
}

bool TImpRet::LerArquivo(const QString& arquivo, bool& reler) {
  reler = false;
  linhas_.clear();
  MostrarLinhas();
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QStringList linhas = LinhasRetorno(f.readAll());
  tContador contador(this);
  contador.SetMaxValue(3);
  contador.show();
  const LeituraRetorno l = LerRetorno(*modelo_, linhas);
  if (MensagemFalhaLeitura(l.falha)) return false;
  Banco = l.K;
  cabecalho_ = l.cabecalho;
  contador.SetProgress(1);
  if (!ContaDoArquivo()) return false;
  contador.SetProgress(2);
  linhas_ = CasarRegistrosRetorno(l.registros, OpcoesCasamentoAtuais(conta_), reler);
  std::stable_sort(linhas_.begin(), linhas_.end(),
                   [](const LinhaRetorno& a, const LinhaRetorno& b) { return a.SerCodMov < b.SerCodMov; });
  Decimal soma;
  for (const LinhaRetorno& r : linhas_) soma += r.ValPag;
  MostrarLinhas();
  eSomLiq->setText(soma.Formatar(2));
  const QString d = cabecalho_.DatRet;
  eDatRet->setText(d.size() >= 4 ? d.left(2) + u'/' + d.mid(2, 2) + u'/' + d.mid(4) : d);
  const QString datArq = FileListBox1->currentItem() ? FileListBox1->currentItem()->data(Qt::UserRole + 1).toString()
                                                     : QString();
  eDatArq->setText(datArq.size() == 8 ? datArq.mid(6, 2) + u'/' + datArq.mid(3, 2) + QStringLiteral("/20") + datArq.left(2)
                                      : QString());
  contador.SetProgress(3);
  return true;
}

void TImpRet::MostrarLinhas() {
  DBGrid1->setRowCount(0);
  DBGrid1->setRowCount(static_cast<int>(linhas_.size()));
  const QIcon emOrdem = style()->standardIcon(QStyle::SP_DialogApplyButton);
  const QIcon atencao = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (int i = 0; i < static_cast<int>(linhas_.size()); ++i) {
    const LinhaRetorno& r = linhas_[i];
    auto* sit = new QTableWidgetItem();
    if (r.Sit == QLatin1String("O")) sit->setIcon(emOrdem);
    if (r.Sit == QLatin1String("E")) sit->setIcon(atencao);
    sit->setToolTip(r.Sit);
    DBGrid1->setItem(i, cSit, sit);
    DBGrid1->setItem(i, cDesSit, new QTableWidgetItem(r.DesSit.left(30)));
    DBGrid1->setItem(i, cSerCodMov, new QTableWidgetItem(r.SerCodMov));
    DBGrid1->setItem(i, cSerDesMov, new QTableWidgetItem(DescricaoOcorrencia(*modelo_, Banco, r.SerCodMov).left(30)));
    DBGrid1->setItem(i, cCli, new QTableWidgetItem(r.Cli.left(40)));
    DBGrid1->setItem(i, cValOri, ValorGradeRetorno(r.ValOri));
    DBGrid1->setItem(i, cValPag, ValorGradeRetorno(r.ValPag));
    DBGrid1->setItem(i, cDatVenRet, new QTableWidgetItem(DataGradeRetorno(r.DatVen)));
    DBGrid1->setItem(i, cDatRec, new QTableWidgetItem(DataGradeRetorno(r.DatRec)));
    DBGrid1->setItem(i, cDatLanCc, new QTableWidgetItem(DataGradeRetorno(r.DatLanCc)));
    DBGrid1->setItem(i, cValCus, ValorGradeRetorno(r.ValCus));
    DBGrid1->setItem(i, cNosNum, new QTableWidgetItem(r.NosNum));
    DBGrid1->setItem(i, cDesImo, new QTableWidgetItem(r.DesImo));
  }
  if (!linhas_.empty()) DBGrid1->setCurrentCell(0, cDesSit);
  MostrarObs();
}

void TImpRet::MostrarObs() {
  const int i = DBGrid1->currentRow();
  mObs->setPlainText(i >= 0 && i < static_cast<int>(linhas_.size()) ? linhas_[i].Obs : QString());
}

void TImpRet::bConClick() {
  if (!VerificarAcesso(QStringLiteral("cadrec"))) return;
  std::unique_ptr<TForm> lista(CriarFormulario(QStringLiteral("TRelRec")));
  std::unique_ptr<TForm> registro(CriarFormulario(QStringLiteral("TcadRec")));
  if (registro) registro->ShowModal();
}
