#pragma once
// tRelSof1: the report engine.  Every report, receipt, label and printed
// document runs through one instance, the global RelSof1:
//
//   RelSof1 = new tRelSof1;
//   RelSof1->Arquivo = PastaSistema + "\\ini\\ImpDifEst.ini";
//   RelSof1->Carregar();                       // the layout file
//   RelSof1->Proc = [this] { Imprimir(); };     // re-run for copies and from the preview
//   // in Imprimir():
//   RelSof1->ImprimeCabecalho(visualizar, {q}, {"Titulo"}, {"..."});
//   while (!q->Eof()) { RelSof1->ImpArray({"Cod", "Nome"}, {...}, RelSof1->pNiv1); q->Next(); }
//   RelSof1->finalizar(true);
//
// A run draws its bands on the preview's page pictures (one QPicture per
// page, kept for the preview), on a printer or PDF job (saidas.h), or writes
// them as text (text mode, impressao_direta.h).  Design pixels become output
// units through escalax/escalay.  Printing from the preview is a re-run of
// the report's procedure with the preview off (bImpClick): the one print
// path, also for copies.
//
// The run's fields keep the names the reports use; they are public on
// purpose (the report procedures read and set them).
//
// The same window is the preview (visualizacao.cpp): a report run in
// preview mode leaves its pages in the scroll area ScrollBox1 and the report
// shows the window modally.  Every button that changes the output runs the
// report's procedure again.  The print set-up dialog is the panel pImp lent
// to a dialog (configurar_impressao.h).
#include <QList>
#include <QPointer>
#include <QRect>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ui/form.h"
#include "reports/engine/campos.h"
#include "reports/engine/configuracao_rel.h"
#include "reports/engine/impressao_direta.h"
#include "reports/engine/objetos.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPicture;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class ConfiguracaoImpressao;
class TDataSet;
class TIni;
class SaidaGrafica;
struct PedidoSaidaGrafica;
class PaginasRel;
class TmovConTexRel;
class ProjetistaLayout;
enum class TFieldType;

class tRelSof1 : public TForm {
  Q_OBJECT
public:
  explicit tRelSof1(QWidget* dono = nullptr);
  ~tRelSof1() override;

  // ---- set by the report
  QString Arquivo;        // the layout file (an alternative's once chosen)
  QString AuxArquivo;     // the layout file the report named
  std::function<void()> Proc;
  std::function<void(const QString&)> pro;   // used when Proc is not set
  QString param1;

  // ---- the run
  bool ModoTexto = false;        // text to a matrix printer or file
  bool ejetar = true;
  bool ciVisualizar = false;     // this run draws the preview
  bool ChamadaInterna = false;   // started by the engine: ciVisualizar decides
  QPainter* saida = nullptr;     // the drawing surface; nullptr when none
  float escalax = 1, escalay = 1;
  int LinImp = 0, ColImp = 0;    // position on the page, design pixels
  int PagImp = 1;                // current page, from 1
  int NumPag = 0;                // added to the page number "PAG" prints
  int QuaCop = 1, CopAtu = 1;    // copies, and the copy being printed
  bool FinalRelatorioNoRodape = false;
  bool NadaAutomatico = false;   // no automatic report-start, header and footer
  bool ConfigurarLayout = false; // column set-up of text reports
  bool EnvEma = false, JaEnviou = false;
  bool Fechar = false;           // the preview closes itself (layout choice cancelled)
  // The e-mail of the preview: recipient, the e-mail form's reply-to and
  // subject, and whether that form is shown modally (else as a child window).
  QString vEma, vEmaRes, vAssEma;
  bool vTipFor = true;
  float DefinicaoVideo = 3.73f;  // preview pixels per millimetre
  ConfiguracaoRel Config;        // the run's output settings
  bool BotaoLayoutVisivel = false;   // the preview's "Layout" button
  QStringList CamposValores;     // "band.name" of the values printed (the designer offers them)
  QStringList TabelasDataSets;   // one entry per data set of the run (the designer's "Tabela:")

  // Direct text printing; reports read and set its fields
  // (texto.LinhaAtualTexto, texto.PaginaTexto, texto.EjetarPagina ...).
private:
  std::unique_ptr<MotorImpressaoDireta> motor_;
public:
  ImpressaoDireta texto;

  // ---- bands (the level bands of the fixed set disappear with CriarPaineis)
  QPointer<TFaixa> pIniRel, pCabPag, pCabNiv1, pNiv1, pRodNiv1, pNiv2, pNiv3, pRodPag, pFinRel;

  // ---- layout (layout.cpp)
  // Loads Arquivo: version upgrade, alternatives, printer, objects.
  void Carregar(const QString& nivel = {});
  // The designer's save: the settings, the bands and the objects are
  // rewritten (the other sections stay); the file is written at once.
  void SalvarLayout();
  // The open layout file (opened on first use when Carregar was not called).
  TIni& Layout();
  // Writes the layout file back when it changed and releases it.
  void LiberarLayout();

  // ---- the run (rsof1.cpp)
  void ImprimeCabecalho(bool Visualizar, const QList<TDataSet*>& DataSet, const QStringList& quem,
                        const QStringList& valor);
  void finalizar(bool terminou);
  // The preview's buttons: print (re-run to the printer) and redraw.
  void bImpClick();
  void VisClick();
  // A new page on a drawn output (preview, printer or PDF job).
  void NovaPaginaGrafica();
  // A document that draws itself (the fiscal documents: no layout, no
  // bands) shown as the preview's pages: desenhar draws them on an output
  // of the paper asked (its size and orientation), in the preview's
  // resolution.  The preview's buttons run Proc as for any report.
  void VisualizarDocumento(const PedidoSaidaGrafica& papel, const std::function<void(SaidaGrafica&)>& desenhar);

  // ---- the preview (visualizacao.cpp)
  QFrame* Panel5 = nullptr;
  QPushButton *bImp = nullptr, *SpeedButton4 = nullptr, *bPgAnt = nullptr, *bPgProx = nullptr,
              *SpeedButton7 = nullptr, *bNovLay = nullptr, *bConfigLayout = nullptr;
  QSpinBox* UpDown1 = nullptr;   // the page counter; eNumPag is its edit
  QLineEdit* eNumPag = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  // Scrolls to the page: (page - 1) x (page height + 5).
  void IrParaPagina(int pagina);
  // "E-Mail": the report once more to CaminhoPdfEmail(), one copy, then the
  // e-mail form on that file.
  void SpeedButton7Click();
  // "Novo Layout": names the layout in use when the report has no
  // alternative yet, copies the chosen alternative to a new one and closes
  // the preview (designer_layouts.cpp).
  void bNovLayClick();
  // "Layout": the report once more in column set-up mode, its fields as
  // clickable labels, and the field set-up window.
  void bConfigLayoutClick();
  // A click on a field label of the column set-up.
  void ConfiguraCampo(QLabel* rotulo);

  // ---- the layout designer (designer.h), made on first use
  ProjetistaLayout* Projetista();
  // Ctrl held while pressing "Configurar...".
  void AbrirProjeto();
  // The e-mail form of the fiscal subsystem, created by class name.
  static constexpr const char* kFormularioEmail = "TformEnvEmailNFE";

  // ---- print set-up (configurar_impressao.cpp)
  // 1: confirmed with a printer and saved (also in the e-mail and restore
  // modes, which show and write nothing); 2: no printer installed, cancelled
  // or no printer chosen.  A sender redraws the preview after OK.
  int TelaConfigurarImpressao(QObject* sender);

  // ---- bands (bandas.cpp)
  void ImpArray(const QStringList& quem, const QStringList& valor, TFaixa* panel);
  // The band named panel must exist.
  void ImpArray(const QStringList& quem, const QStringList& valor, const QString& panel);
  void ImprimeObjetos(const QStringList& quem, const QStringList& valor, TFaixa* panel);
  // Replaces the level bands by a header, detail and footer per level.
  void CriarPaineis(const QString& nivel);
  TFaixa* Faixa(const QString& nome) const;
  // The bands in design-area order.
  std::vector<TFaixa*> Faixas() const;
  QWidget* AreaProjeto() const { return area_; }

  // ---- field commands
  QString RetornaValorCampo(tLabelSof* lab, const QStringList& quem, const QStringList& valor);
  QString CalculaExpressao(const QString& expressao, const QStringList& quem, const QStringList& valor);
  // The data sets of the current run, as given to ImprimeCabecalho.
  const std::vector<TDataSet*>& DataSetsExecucao() const { return campos_.DataSets; }

  // ---- direct text printing (impressao_direta.h)
  void IniciaImpressaoDireta(int size, int NumColunas) { texto.IniciaImpressaoDireta(size, NumColunas); }
  void ImprimeTexto(int col, int row, const QString& t) { texto.ImprimeTexto(col, row, t); }
  void ImprimeTexto2(int col, int row, const QString& Texto, const QString& NomeCampo, TFieldType TipoCampo,
                     int Tamanho, bool visivel) {
    texto.ImprimeTexto2(col, row, Texto, NomeCampo, TipoCampo, Tamanho, visivel);
  }
  void EjectTexto() { texto.EjectTexto(); }
  bool SeCabe(int NumeroLinhas) const { return texto.SeCabe(NumeroLinhas); }
  void Estilo(const QFont& font, bool liga) { texto.Estilo(font, liga); }
  // The field settings of the current direct text run (nullptr before one).
  TmovConTexRel* ConfCampos() const { return confCampos_.get(); }
  TmovConTexRel& NovaConfCampos();

  // ---- the preview's pages
  const std::vector<QPicture>& Paginas() const;
  // The pages of this preview run as kept (painted when shown); nullptr
  // when the run draws no preview.
  PaginasRel* PaginasVisualizacao() { return ciVisualizar ? paginas_.get() : nullptr; }
  int AlturaPagina() const { return alturaPagina_; }   // H: bands are placed against it
  int LarguraPagina() const { return larguraPagina_; }  // W
  // Labels of the column set-up, to hang on the preview's pages.
  struct RotuloCampoTexto {
    QString campo, texto;
    QRect onde;
    int pagina = 1;
    QFont fonte;
    int coluna = 0;   // where the field starts, in characters from 1
  };
  std::vector<RotuloCampoTexto> RotulosCampos;

  bool SaidaTextual() const { return ModoTexto && !ciVisualizar; }
  // The text reports' own PDF is the drawing surface of this run.
  bool PdfTextoAberto() const { return pdfTexto_ != nullptr; }
  bool RoloPapel() const { return Config.RoloPapel(); }

protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  // layout.cpp
  void EscolherImpressora();
  // visualizacao.cpp
  void MontarVisualizacao();
  void MostrarPaginas();
  void RemoverPaginas();
  void DesenharRegua();
  void AlinharRegua();
  void TeclaVisualizacao(int& tecla, Qt::KeyboardModifiers modificadores);
  void AbrirFormularioEmail(const QString& anexo);
  // rsof1.cpp
  void IniciarExecucao(bool visualizar, const QList<TDataSet*>& dataSets);
  void DefinirResolucaoVideo();
  void AplicarPapel();
  void MedirPagina();
  void IniciarVisualizacao();
  void IniciarSaida();
  void AbrirTrabalho();
  void AbrirPdfTexto();
  void Reexecutar();
  // bandas.cpp
  void CriarFaixasFixas();
  void ImprimeFaixa(const QStringList& quem, const QStringList& valor, TFaixa* panel);
  void QuebrarPagina(TFaixa* panel);
  void Avancar(TFaixa* panel);
  // desenho.cpp
  void DesenharTexto(tLabelSof* lab, const QStringList& quem, const QStringList& valor);
  void DesenharImagem(TImagemSof* img, const QStringList& valor);
  void DesenharCodigo(TCodigoBarrasSof* cod);
  void DesenharRetangulo(TShapeSof* ret);
  int X(int esquerda) const;
  int Y(int topo) const;

  QWidget* area_ = nullptr;
  std::vector<QPointer<TFaixa>> ordem_;
  std::unique_ptr<TIni> layout_;
  bool configLida_ = false;
  AvaliadorCampos campos_;
  std::unique_ptr<PaginasRel> paginas_;
  std::unique_ptr<SaidaGrafica> trabalho_;   // printer job (or the PDF standing for it)
  std::unique_ptr<SaidaGrafica> pdfTexto_;   // the text reports' own PDF
  std::unique_ptr<TmovConTexRel> confCampos_;
  int alturaPagina_ = 0, larguraPagina_ = 0;
  QWidget* paginasVisiveis_ = nullptr;   // the scroll area's contents
  QWidget* faixaRegua_ = nullptr;
  QLabel* regua_ = nullptr;
  QTimer* fechamento_ = nullptr;
  std::unique_ptr<ConfiguracaoImpressao> configuracaoImpressao_;
  QPointer<ProjetistaLayout> projetista_;
};

// The engine of the report being run.
extern tRelSof1* RelSof1;
