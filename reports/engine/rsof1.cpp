#include "reports/engine/rsof1.h"

#include <QPainter>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "foundation/db/dataset.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "reports/engine/conf_campos.h"
#include "reports/engine/configurar_impressao.h"
#include "reports/engine/motor_texto.h"
#include "reports/engine/paginas.h"
#include "reports/engine/saidas.h"
#include "reports/engine/valor_layout.h"

tRelSof1* RelSof1 = nullptr;

namespace {
// Design pixels are the pixels of the screen the layouts were drawn on.
constexpr double kPixelsPorPolegadaTela = 96.0;

QFont FonteCourier(int tamanho, bool negrito = false) {
  QFont f(QStringLiteral("Courier New"));
  f.setPointSize(tamanho);
  f.setBold(negrito);
  return f;
}
}  // namespace

tRelSof1::tRelSof1(QWidget* dono)
    : TForm(dono), motor_(CriarMotorTexto(*this)), texto(*motor_), paginas_(std::make_unique<PaginasRel>()) {
  SetName(QStringLiteral("RelSof1"));
  SetCaption(QStringLiteral("Relatório"));
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("AreaProjeto"));
  area_->resize(800, 10000);
  CriarFaixasFixas();
  MontarVisualizacao();
}

tRelSof1::~tRelSof1() {
  // A job left open for a further document goes to the printer as it is.
  for (auto* t : {&trabalho_, &pdfTexto_}) {
    if (!*t) continue;
    try {
      (*t)->Terminar();
    } catch (...) {
    }
  }
  saida = nullptr;
  paginas_.reset();
  LiberarLayout();
  if (RelSof1 == this) RelSof1 = nullptr;
}

TmovConTexRel& tRelSof1::NovaConfCampos() {
  confCampos_ = std::make_unique<TmovConTexRel>();
  return *confCampos_;
}

const std::vector<QPicture>& tRelSof1::Paginas() const { return paginas_->Paginas(); }

QString tRelSof1::RetornaValorCampo(tLabelSof* lab, const QStringList& quem, const QStringList& valor) {
  campos_.Pagina = PagImp + NumPag;
  return campos_.RetornaValorCampo(lab->Comando(), quem, valor);
}

QString tRelSof1::CalculaExpressao(const QString& expressao, const QStringList& quem, const QStringList& valor) {
  return ::CalculaExpressao(campos_.DataSets, expressao, quem, valor);
}

// ------------------------------------------------------------------ start

void tRelSof1::ImprimeCabecalho(bool Visualizar, const QList<TDataSet*>& DataSet, const QStringList& quem,
                                const QStringList& valor) {
  if (CopAtu == 0) CopAtu = 1;
  if (CopAtu == 1) IniciarExecucao(Visualizar, DataSet);
  if (NadaAutomatico) return;
  ImprimeFaixa(quem, valor, pIniRel);
  ImprimeFaixa(quem, valor, pCabPag);
}

void tRelSof1::IniciarExecucao(bool visualizar, const QList<TDataSet*>& dataSets) {
  Config = LerConfiguracaoRel(Layout());
  configLida_ = true;
  if (EnvEma) {
    // The e-mail's PDF: one drawn copy, whatever the layout prints to.
    Config.Matricial = Config.Arquivo = Config.PPLA = false;
    Config.AtivarPDF = Config.AtivarPDF2 = false;
    Config.QuantidadeCopias = QStringLiteral("1");
  }
  QuaCop = Config.Copias();
  ModoTexto = Config.Matricial || Config.Arquivo;
  FinalRelatorioNoRodape = Config.FinalRelatorioNoRodape;
  ejetar = Config.Ejetar;
  DefinirResolucaoVideo();
  ImpressoraAtual().paisagem = Config.Paisagem;
  if (ChamadaInterna) visualizar = ciVisualizar;
  else ciVisualizar = visualizar;
  AplicarPapel();
  campos_.DataSets.assign(dataSets.begin(), dataSets.end());
  campos_.usouNext = false;
  // The designer's "Tabela:" list: a table by its name (up to the first
  // "."), anything else, and a report's only data set, as "Consulta".
  TabelasDataSets.clear();
  for (TDataSet* ds : dataSets) {
    auto* t = qobject_cast<Tabela*>(ds);
    TabelasDataSets << (t && dataSets.size() > 1 ? t->TableName().section(u'.', 0, 0) : QStringLiteral("Consulta"));
  }
  ColImp = LinImp = 0;
  PagImp = 1;
  escalax = escalay = 1;
  MedirPagina();
  if (ciVisualizar) IniciarVisualizacao();
  else IniciarSaida();
}

void tRelSof1::DefinirResolucaoVideo() {
  const int tamanho = texto.TamanhoFonteTexto;
  if (!ModoTexto) DefinicaoVideo = 3.73f;
  else if (tamanho == 12) DefinicaoVideo = 3.83f;
  else DefinicaoVideo = 4.1f;
  if (ModoTexto && tamanho != 0 && tamanho != 8 && tamanho != 12)
    ExibirMensagem(QStringLiteral("Erro ao definir Fonte Padrão"), QStringLiteral("Fonte padrão tem que ser 12 ou 8"), 1, 1);
}

void tRelSof1::AplicarPapel() {
  int largura = InteiroLayout(Config.Width, 2159), comprimento = InteiroLayout(Config.Height, 2794);
  int resolucao = 0, codigo = InteiroLayout(Config.PageSize, 1);
  if (RoloPapel() && !ciVisualizar) {
    largura = 800;
    comprimento = 30000;
    codigo = 256;
    ConfigurarPapelImpressora(largura, comprimento, resolucao, false, codigo);
  } else if (!Config.TamPapPad && largura > 0) {
    ConfigurarPapelImpressora(largura, comprimento, resolucao, false, codigo);
  }
}

void tRelSof1::MedirPagina() {
  // The paper as the printer has it now; codes without a size of their own
  // keep the layout's.
  int largura = InteiroLayout(Config.Width, 2159), comprimento = InteiroLayout(Config.Height, 2794);
  int resolucao = 0, codigo = 0;
  ConfigurarPapelImpressora(largura, comprimento, resolucao, true, codigo);
  const double lmm = largura / 10.0, cmm = comprimento / 10.0, d = DefinicaoVideo;
  if (Config.Paisagem) {
    larguraPagina_ = static_cast<int>(std::lround(cmm * d));
    alturaPagina_ = static_cast<int>(std::lround(lmm * d)) + 10;
    texto.AlturaUtilPagina = static_cast<float>(lmm * d);
  } else {
    alturaPagina_ = static_cast<int>(std::lround(cmm * d));
    larguraPagina_ = static_cast<int>(std::lround(lmm * d)) + 10;
    texto.AlturaUtilPagina = static_cast<float>(cmm * d);
  }
}

void tRelSof1::IniciarVisualizacao() {
  area_->resize(larguraPagina_, area_->height());
  paginas_->Iniciar(QSize(larguraPagina_, alturaPagina_), FonteCourier(texto.TamanhoFonteTexto == 12 ? 12 : 8));
  saida = &paginas_->Pintor();
  DesenharRegua();
}

void tRelSof1::IniciarSaida() {
  if (ModoTexto) {
    saida = nullptr;
    texto.AbrirSaidaTexto();
    escalax = 0.1119403f;
    escalay = 0.055555556f;
    return;
  }
  if (trabalho_) {   // a job kept open by the last run: this document goes on in it
    saida = &trabalho_->Pintor();
    return;
  }
  if (Config.AtivarPDF2 && !CaminhoPdfTexto().isEmpty()) AbrirPdfTexto();
  else AbrirTrabalho();
}

void tRelSof1::AbrirPdfTexto() {
  PedidoSaidaGrafica pedido;
  pedido.impressora = ImpressoraAtual().nome;
  pedido.arquivoPdf = CaminhoPdfTexto();
  pedido.resolucao = 72;
  pedido.paisagem = Config.Paisagem;
  int resolucao = 0;
  ConfigurarPapelImpressora(pedido.larguraDecimos, pedido.alturaDecimos, resolucao, true, pedido.pageSize);
  pdfTexto_ = AbrirSaidaGrafica(pedido);
  saida = &pdfTexto_->Pintor();
  saida->setFont(FontePdfTexto(texto.TamanhoFonteTexto, Config.Paisagem));
  saida->setBrush(Qt::NoBrush);
}

void tRelSof1::AbrirTrabalho() {
  PedidoSaidaGrafica pedido;
  pedido.impressora = ImpressoraAtual().nome;
  pedido.arquivoPdf = EnvEma ? CaminhoPdfEmail() : Config.AtivarPDF ? CaminhoPdfImpressao() : QString();
  int resolucao = 0;
  pedido.larguraDecimos = InteiroLayout(Config.Width, 2159);
  pedido.alturaDecimos = InteiroLayout(Config.Height, 2794);
  ConfigurarPapelImpressora(pedido.larguraDecimos, pedido.alturaDecimos, resolucao, true, pedido.pageSize);
  pedido.aplicarPapel = !Config.TamPapPad || RoloPapel();
  pedido.paisagem = Config.Paisagem;
  trabalho_ = AbrirSaidaGrafica(pedido);
  QPainter& p = trabalho_->Pintor();
  saida = &p;
  const int tamanho = texto.TamanhoFonteTexto;
  const int dpiX = trabalho_->ResolucaoX(), dpiY = trabalho_->ResolucaoY();
  if (tamanho == 8 && dpiX < 200) {
    ExibirMensagem(QStringLiteral("Configuração de impressora incorreta"),
                   QStringLiteral("Esse relatório possui letra pequena e a impressora esta mal configurada, se isso "
                                  "persistir o relatório ficará mal impresso.|O sistema tentará reverter isso "
                                  "automaticamente, favor re-imprimir o relatório."),
                   1, 1);
    Layout().WriteString(QStringLiteral("Configuracoes"), QStringLiteral("Matricial"), QStringLiteral("1"));
  }
  const QSizeF papel = trabalho_->PapelMm();
  const double comprimento = std::max(papel.width(), papel.height()), largura = std::min(papel.width(), papel.height());
  const double util = Config.Paisagem ? largura : comprimento - 20;
  texto.AlturaUtilPagina = static_cast<float>(util * dpiY / 25.4);
  escalax = static_cast<float>(dpiX / kPixelsPorPolegadaTela);
  escalay = static_cast<float>(dpiY / kPixelsPorPolegadaTela);
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::black);
  p.setFont(FonteCourier(tamanho == 12 ? 12 : Config.Paisagem ? 9 : 8, tamanho == 7 || tamanho == 8));
}

// ------------------------------------------------------------------ pages

void tRelSof1::NovaPaginaGrafica() {
  if (ciVisualizar) {
    paginas_->Guardar();
    saida = &paginas_->Pintor();
  } else if (pdfTexto_) {
    pdfTexto_->NovaPagina();
  } else if (trabalho_) {
    trabalho_->NovaPagina();
  }
}

// ------------------------------------------------------------------ end

void tRelSof1::finalizar(bool terminou) {
  if (!NadaAutomatico) ImprimeFaixa({}, {}, pRodPag);
  if (ciVisualizar) paginas_->Concluir();
  bool reexecutar = false;
  if (trabalho_ && !ciVisualizar) {
    if (CopAtu >= QuaCop) {
      if (terminou) {
        // The PDF outputs (AtivarPDF, e-mail) are this job's file.
        auto t = std::move(trabalho_);
        saida = nullptr;
        t->Terminar();
      } else {
        trabalho_->NovaPagina();
        LinImp = 1;
      }
      CopAtu = 1;
    } else {
      if (RoloPapel()) {   // on a roll each copy is a job of its own
        auto t = std::move(trabalho_);
        t->Terminar();
        AbrirTrabalho();
        LinImp = 1;
      }
      ++CopAtu;
      reexecutar = true;
    }
  } else if (pdfTexto_ && !ciVisualizar) {
    auto t = std::move(pdfTexto_);
    saida = nullptr;
    t->Terminar();
  }
  if (ciVisualizar) {
    saida = nullptr;
    MostrarPaginas();
  }
  if (SaidaTextual()) texto.FecharSaidaTexto();
  if (reexecutar) Reexecutar();
}

void tRelSof1::Reexecutar() {
  if (Proc) Proc();
  else if (pro) pro(param1);
}

void tRelSof1::bImpClick() {
  ChamadaInterna = true;
  ciVisualizar = false;
  ConfigurarLayout = false;
  Reexecutar();
}

void tRelSof1::VisClick() {
  paginas_->Limpar();
  RotulosCampos.clear();
  ChamadaInterna = true;
  ciVisualizar = true;
  Reexecutar();
  IrParaPagina(UpDown1->value());
}
