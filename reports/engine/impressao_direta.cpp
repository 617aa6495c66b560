#include "reports/engine/impressao_direta.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPaintDevice>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/impressao/comandos.h"
#include "foundation/impressao/impressoras.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/filtros.h"
#include "platform/destino_impressao.h"
#include "reports/engine/arredondar.h"
#include "reports/engine/configuracao_rel.h"
#include "reports/engine/paginas.h"
#include "reports/engine/ppla.h"
#include "reports/engine/recibo.h"
#include "reports/engine/saidas.h"

namespace {

// The light blue of the even rows (Windows colour 16708589).
const QColor kFaixa(237, 243, 254);

// Pitch factors, in ten-thousandths, by the font size of the surface.
struct Fatores {
  int de12, de7ou8, de10;
};
const Fatores kPreviewTexto{9600, 8300, 8800};     // ImprimeTexto on the preview
const Fatores kPreviewCampo{9600, 8100, 10000};    // ImprimeTexto2 on the preview
const Fatores kImpressoraTexto{9750, 8700, 10000}; // 8700 for 8 only
const Fatores kImpressoraCampo{9750, 10000, 10000};

int Fator(const Fatores& f, int tamanho, bool soOito = false) {
  if (tamanho == 12) return f.de12;
  if (tamanho == 8 || (tamanho == 7 && !soOito)) return f.de7ou8;
  if (tamanho == 10) return f.de10;
  return 10000;
}

int FatorPdf(int tamanhoFonteTexto) { return tamanhoFonteTexto == 7 || tamanhoFonteTexto == 8 ? 9300 : 10000; }

bool AlinhaEsquerda(TFieldType t) {
  return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime ||
         t == TFieldType::ftString;
}

// The field's text in its width: left-aligned kinds padded and cut, the
// others right-aligned (a longer text is not cut).
QString Alinhar(const QString& texto, TFieldType tipo, int tamanho) {
  if (AlinhaEsquerda(tipo)) return texto.leftJustified(tamanho, QLatin1Char(' '), true);
  return texto.rightJustified(tamanho, QLatin1Char(' '), false);
}

const QColor kBranco(Qt::white);

}  // namespace

ImpressaoDireta::ImpressaoDireta(MotorImpressaoDireta& motor) : motor_(motor) {}

ImpressaoDireta::~ImpressaoDireta() = default;

bool ImpressaoDireta::SaidaDeTexto() const { return motor_.ModoTexto() && !motor_.Visualizando(); }

QIODevice* ImpressaoDireta::DispositivoTexto() {
  DescarregarLinha();
  return saida_ ? &saida_->Dispositivo() : nullptr;
}

// ---------------------------------------------------------------- text reports

void ImpressaoDireta::IniciaImpressaoDireta(int size, int NumColunas) {
  motor_.PrepararImpressaoDireta();
  TamanhoFonteTexto = size;
  PosicaoYTexto = 0;
  linhaDesenhada_ = kNadaDesenhado;
  AlturaLinhaTexto = 0;
  LarguraCaractereTexto = 0;
  campos_ = &motor_.NovosCamposTexto();
  campos_->AbreIni(motor_.Layout(), size, NumColunas, motor_.ConfigurarLayout());
}

// The preview keeps every drawing call of its pages, and a call per
// character made a long listing slow to show.  With a fixed-pitch font on a
// clear background the text is drawn in one call: the letter spacing makes
// up the difference between the grid's pitch and the glyphs' own advance,
// so every character still falls on its column.
bool ImpressaoDireta::DesenharCorrida(QPainter& p, int col, const QString& texto, int fator, int y) {
  const bool paginaDaPrevia = motor_.Visualizando() && p.device() && p.device()->devType() == QInternal::Picture;
  if (!paginaDaPrevia || texto.size() < 2 || p.backgroundMode() != Qt::TransparentMode) return false;
  const QFont fonte = p.font();
  const double passo = LarguraCaractereTexto * fator / 10000.0;
  // A report writes its lines in one or two fonts: what the grid needs of
  // a font is found once.
  FonteCorrida& c = corrida_;
  const QPaintDevice* d = p.device();
  const QPoint dpi(d->logicalDpiX(), d->logicalDpiY());
  if (!(c.dispositivo == d && c.dpi == dpi && c.passo == passo && c.fonte == fonte &&
        c.fonte.letterSpacing() == fonte.letterSpacing() && c.fonte.letterSpacingType() == fonte.letterSpacingType())) {
    c.fonte = fonte, c.dispositivo = d, c.dpi = dpi, c.passo = passo;
    c.fixa = QFontInfo(fonte).fixedPitch();
    c.espacada = fonte;
    if (c.fixa)
      c.espacada.setLetterSpacing(QFont::AbsoluteSpacing,
                                  passo - QFontMetricsF(fonte, p.device()).horizontalAdvance(u'M'));
  }
  if (!c.fixa) return false;
  p.setFont(c.espacada);
  Escrever(p, QPointF(LarguraCaractereTexto * (col - 1) * fator / 10000.0, y), texto);
  p.setFont(fonte);
  return true;
}

const ImpressaoDireta::MedidaFonte& ImpressaoDireta::Medir(QPainter& p, int tamanhoMedida) {
  QFont f = p.font();
  if (tamanhoMedida > 0) f.setPointSize(tamanhoMedida);
  MedidaFonte& m = tamanhoMedida > 0 ? medidaFixa_ : medida_;
  const QPaintDevice* d = p.device();
  const QPoint dpi(d->logicalDpiX(), d->logicalDpiY());
  if (m.dispositivo != d || m.dpi != dpi || !(m.fonte == f)) {
    const QFontMetrics metricas(f, p.device());
    m = {f, d, dpi, metricas.height(), metricas.horizontalAdvance(QLatin1Char('M')), metricas.ascent()};
  }
  return m;
}

void ImpressaoDireta::Escrever(QPainter& p, const QPointF& onde, const QString& texto) {
  PaginasRel* paginas = motor_.PaginasPrevia();
  if (!paginas || !paginas->GravarTexto(p, onde, texto)) p.drawText(onde, texto);
}

void ImpressaoDireta::Preencher(QPainter& p, const QRect& r, const QColor& cor) const {
  PaginasRel* paginas = motor_.PaginasPrevia();
  if (!paginas || !paginas->GravarFaixa(p, r, cor)) p.fillRect(r, cor);
}

void ImpressaoDireta::DesenharTexto(QPainter& p, int col, const QString& texto, int fator) {
  const double largura = LarguraCaractereTexto;
  const int y = ArredondarPixel(PosicaoYTexto) + Medir(p).ascent;
  if (DesenharCorrida(p, col, texto, fator, y)) return;
  for (int i = 0; i < texto.size(); ++i) {
    const int x = ArredondarPixel(largura * (col + i - 1) * fator / 10000.0);
    Escrever(p, QPointF(x, y), QString(texto[i]));
  }
}

void ImpressaoDireta::ImprimeTexto(int col, int row, const QString& texto) {
  QPainter* p = motor_.Pintor();
  if (SaidaDeTexto()) {
    EscreverNaPosicaoTexto(col, row, RemoverAcentos(texto));
    EjetarPagina = LinhaAtualTexto > 60;
  } else if (p && motor_.PdfProprio()) {
    ImprimeTextoPdf(*p, col, row, texto);
  } else if (p) {
    ImprimeTextoDesenho(*p, col, row, texto);
  }
  LinhaAtualTexto = row;
  ColunaSeguinteTexto = col + static_cast<int>(texto.size());
}

// The row the drawing stands on.  A procedure that counted rows on without
// printing them ("++LinhaAtualTexto", "+= 2" for blank lines) gets its next
// text on its own row, below the last one drawn, as the text output places
// it; one that set the count back (a new form on the same page) goes on
// from its count.
int ImpressaoDireta::LinhaDoDesenho() const { return std::min(LinhaAtualTexto, linhaDesenhada_); }

// A text that would start inside the one drawn before it on the same row
// starts right after it, as the text output writes it: no text over another.
int ImpressaoDireta::ColunaSemSobrepor(int row, int col, const QString& texto) {
  if (row == linhaDesenhada_ && col > inicioDesenhado_ && col < fimDesenhado_) col = fimDesenhado_;
  linhaDesenhada_ = row;
  inicioDesenhado_ = col;
  fimDesenhado_ = col + static_cast<int>(texto.size());
  return col;
}

bool ImpressaoDireta::PaginaCheia(float util) const {
  return PosicaoYTexto + (motor_.Paisagem() ? 56 * motor_.EscalaY() : 60) >= util;
}

// Even rows get a light blue band from y1 to y2.
void ImpressaoDireta::Sombrear(QPainter& p, double y1, double y2) const {
  if (LinhaAtualTexto % 2 != 0) return;
  const int topo = ArredondarPixel(y1);
  Preencher(p, QRect(0, topo, 10000, ArredondarPixel(y2) - topo), kFaixa);
}

void ImpressaoDireta::ImprimeTextoDesenho(QPainter& p, int col, int row, const QString& texto) {
  if (AlturaLinhaTexto == 0) AlturaLinhaTexto = Medir(p).altura;
  for (LinhaAtualTexto = LinhaDoDesenho(); LinhaAtualTexto < row;) {
    PosicaoYTexto += AlturaLinhaTexto - 2;
    ++LinhaAtualTexto;
    Sombrear(p, PosicaoYTexto + AlturaLinhaTexto, PosicaoYTexto + 2 * AlturaLinhaTexto - 2);
  }
  col = ColunaSemSobrepor(row, col, texto);
  const int tamanho = p.font().pointSize();
  const int fator =
      motor_.Visualizando() ? Fator(kPreviewTexto, tamanho) : Fator(kImpressoraTexto, tamanho, true);
  // A text-mode report is measured at 12 points, whatever it draws with.
  const MedidaFonte& m = Medir(p, motor_.ModoTexto() ? 12 : 0);
  AlturaLinhaTexto = m.altura;
  LarguraCaractereTexto = m.larguraM;
  DesenharTexto(p, col, texto, fator);
  EjetarPagina = PaginaCheia(AlturaUtilPagina);
}

// The text reports' own PDF: points, rows 12 high, no shading.
void ImpressaoDireta::ImprimeTextoPdf(QPainter& p, int col, int row, const QString& texto) {
  AlturaLinhaTexto = 12;
  for (LinhaAtualTexto = LinhaDoDesenho(); LinhaAtualTexto < row;) {
    PosicaoYTexto += AlturaLinhaTexto - 2;
    ++LinhaAtualTexto;
  }
  col = ColunaSemSobrepor(row, col, texto);
  LarguraCaractereTexto = Medir(p).larguraM;
  DesenharTexto(p, col, texto, FatorPdf(TamanhoFonteTexto));
  // The PDF page is measured in points, not in preview pixels: the page is
  // full when the next rows would fall off the PDF page itself.
  EjetarPagina = PaginaCheia(static_cast<float>(p.device()->height()));
}

void ImpressaoDireta::ImprimeTexto2(int col, int row, const QString& Texto, const QString& NomeCampo,
                                    TFieldType TipoCampo, int Tamanho, bool visivel) {
  if (!SaidaDeTexto()) {
    ImprimeTexto2Desenho(col, row, Texto, NomeCampo, TipoCampo, Tamanho, visivel);
    return;
  }
  if (!visivel) return;
  // A width of 0 is the text's own length here too (a first character
  // alone would be written otherwise).
  const int tamanho = Tamanho == 0 ? static_cast<int>(Texto.size()) : Tamanho;
  const QString texto = RemoverAcentos(Texto.left(tamanho + 1));
  EscreverNaPosicaoTexto(col, row, texto);
  LinhaAtualTexto = row;
  ColunaSeguinteTexto = col + static_cast<int>(texto.size());
  EjetarPagina = LinhaAtualTexto + LarguraCaractereTexto > numLinhaPorPagina;
}

void ImpressaoDireta::ImprimeTexto2Desenho(int col, int row, QString texto, const QString& NomeCampo,
                                           TFieldType TipoCampo, int Tamanho, bool visivel) {
  QPainter* p = motor_.Pintor();
  if (!p || !campos_) return;
  const bool preview = motor_.Visualizando();
  double passo = campos_->AlturaLinha();
  if (!preview) passo *= std::trunc(passo / 15 + 3);

  if (AlturaLinhaTexto == 0) AlturaLinhaTexto = Medir(*p).altura;   // the height of "Lg"
  while (LinhaAtualTexto < row) {
    PosicaoYTexto += passo;
    ColunaSeguinteTexto = 0;
    ++LinhaAtualTexto;
    if (preview) Sombrear(*p, PosicaoYTexto + passo, PosicaoYTexto + 2 * passo);
  }
  if (AlturaLinhaTexto > 0)
    numLinhaPorPagina = ArredondarPixel(AlturaUtilPagina / passo) -
                        ArredondarPixel(preview ? 4 - passo / 15 : 6.3333333333333333 - passo / 45);

  const int tamanhoFonte = p->font().pointSize();
  const int fator = preview ? Fator(kPreviewCampo, tamanhoFonte) : Fator(kImpressoraCampo, tamanhoFonte);
  const MedidaFonte& m = Medir(*p, motor_.ModoTexto() ? 12 : 0);
  AlturaLinhaTexto = m.altura;
  LarguraCaractereTexto = m.larguraM;

  VestirCampo(*p, NomeCampo, texto, TipoCampo);
  if (Tamanho == 0) Tamanho = static_cast<int>(texto.size());
  AjustarPeloLayout(NomeCampo, col, Tamanho, visivel);
  texto = Alinhar(texto, TipoCampo, Tamanho);

  if (visivel) {
    if (motor_.ConfigurarLayout())
      MostrarRotuloCampo(*p, NomeCampo, texto, col, Tamanho, fator);
    else
      DesenharTexto(*p, col, texto, fator);
    LinhaAtualTexto = row;
    ColunaSeguinteTexto = col + static_cast<int>(texto.size());
  }
  EjetarPagina = PosicaoYTexto + LarguraCaractereTexto + 60 >= AlturaUtilPagina;
}

// The column's own look, its conditional formats applied.
void ImpressaoDireta::VestirCampo(QPainter& p, const QString& NomeCampo, const QString& texto, TFieldType tipo) {
  campos_->LerCon(NomeCampo);
  if (campos_->UsaForCon()) campos_->ConForCon(NomeCampo, texto, tipo);
  if (!NomeCampo.isEmpty()) {
    QFont fonte = campos_->Fonte();
    if (!motor_.Visualizando() && fonte.pointSize() == 8) fonte.setPointSize(7);
    p.setFont(fonte);
    p.setPen(campos_->CorFonte());
  }
  const QColor fundo = campos_->CorFundo();
  p.setBackgroundMode(fundo == kBranco ? Qt::TransparentMode : Qt::OpaqueMode);
  p.setBackground(fundo);
}

// The layout's settings of the column win over the caller's.
void ImpressaoDireta::AjustarPeloLayout(const QString& NomeCampo, int& col, int& Tamanho, bool& visivel) {
  TIni& layout = motor_.Layout();
  const QString secao = NomeCampo + QStringLiteral(".Layout");
  if (NomeCampo.isEmpty() || layout.ReadSection(secao).isEmpty()) return;
  visivel = layout.ReadString(secao, QStringLiteral("Visivel"), QStringLiteral("1")) != QLatin1String("0");
  const QString largura = layout.ReadString(secao, QStringLiteral("TamanhoAtual"));
  if (!largura.isEmpty()) Tamanho = largura.toInt();
  const QString coluna = layout.ReadString(secao, QStringLiteral("PosicaoColuna"));
  if (!coluna.isEmpty()) col = coluna.toInt();
}

// Column set-up: the field becomes an editable label where it would print,
// and the layout learns of it.
void ImpressaoDireta::MostrarRotuloCampo(QPainter& p, const QString& NomeCampo, const QString& texto, int col,
                                         int Tamanho, int fator) {
  const QFontMetrics m(p.font(), p.device());
  const int x = ArredondarPixel(LarguraCaractereTexto * (col - 1) * fator / 10000.0);
  motor_.RotuloCampo(NomeCampo, texto, QRect(x, ArredondarPixel(PosicaoYTexto), m.horizontalAdvance(texto), m.height()),
                     PaginaTexto, p.font(), col);
  motor_.Layout().WriteString(QStringLiteral("Campos"), NomeCampo, QStringLiteral("1"));
  campos_->aplicarTamCamPosCol(NomeCampo, Tamanho, col, campos_->AlturaLinha());
}

void ImpressaoDireta::EjectTexto() {
  if (SaidaDeTexto()) {
    DescarregarLinha();
    if (saida_) SaltarPagina(saida_->Dispositivo());
  } else {
    motor_.NovaPaginaGrafica();
  }
  motor_.SomarPagina();
  ++PaginaTexto;
  LinhaAtualTexto = 1;
  PosicaoYTexto = 0;
  linhaDesenhada_ = kNadaDesenhado;
  AlturaLinhaTexto = 0;
  LarguraCaractereTexto = 0;
  ColunaSeguinteTexto = 0;
}

bool ImpressaoDireta::SeCabe(int NumeroLinhas) const {
  if (motor_.Paisagem()) return PosicaoYTexto + 300 + NumeroLinhas * AlturaLinhaTexto < AlturaUtilPagina;
  return NumeroLinhas * AlturaLinhaTexto + PosicaoYTexto < AlturaUtilPagina;
}

void ImpressaoDireta::Estilo(const QFont& font, bool liga) {
  const tComImpOn& on = ComandosImpressora.liga;
  const tComImpOff& off = ComandosImpressora.desl;
  if (font.bold()) Escrever(liga ? on.Negrito : off.Negrito);
  if (font.italic()) Escrever(liga ? on.Italico : off.Italico);
  if (font.underline()) Escrever(liga ? on.Sublinhado : off.Sublinhado);
  const int tamanho = font.pointSize();
  if (liga) Escrever(tamanho <= 10 ? on.Condencado : on.Normal);
  if (tamanho == 14) Escrever(liga ? on.TamanhoDuplo : off.TamanhoDuplo);
}

// ---------------------------------------------------------------- text output

void ImpressaoDireta::Escrever(const QByteArray& bytes) {
  DescarregarLinha();
  if (!saida_ || bytes.isEmpty()) return;
  QIODevice& d = saida_->Dispositivo();
  if (d.write(bytes) != bytes.size())
    throw EArquivo(QStringLiteral("Erro de gravação na saída de impressão: %1").arg(d.errorString()), destino_);
}

void ImpressaoDireta::IniciarSequencia() {
  const ConfiguracaoRel& cfg = motor_.Config();
  if (cfg.PPLA) {
    Escrever(InicioEtiquetaPPLA());
    return;
  }
  Escrever(ComandosImpressora.liga.Draft);
  Escrever(ComandosImpressora.liga.ReInicalizaImp);
  Escrever(CodigosParaCaracteres(cfg.Inicializacao));
  if (TamanhoFonteTexto == 8) Escrever(ComandosImpressora.liga.Condencado);
  else if (TamanhoFonteTexto == 12) Escrever(ComandosImpressora.liga.Normal);
}

void ImpressaoDireta::CriarSaida() {
  saida_ = ::AbrirSaidaTexto(destino_);
  ReiniciarPosicaoImpressao();
}

void ImpressaoDireta::AbrirSaidaTexto() {
  const ConfiguracaoRel& cfg = motor_.Config();
  QString impressora = ImpressoraAtual().nome;
  if (impressora.isEmpty()) impressora = ImpressoraPadrao();
  CarregarComandosImpressora(impressora);
  ModoConversaoTexto = 0;
  destino_ = RetornaCaminhoImpressora(impressora, cfg.Matricial);
  VerificarConfiguracao(destino_, cfg.Matricial, cfg.Arquivo);
  if (cfg.Arquivo) {
    if (!cfg.Saida.isEmpty())
      destino_ = cfg.Saida;
    else
      ExibirMensagem(QStringLiteral("Erro na configuração da impressora"),
                     QStringLiteral("Foi escolhido a opção de impressão em arquivo mas não foi informado onde "
                                    "salvar esse arquivo"),
                     1, 1);
  }
  CriarSaida();
  IniciarSequencia();
}

void ImpressaoDireta::QuebrarPaginaTexto() {
  if (!saida_) return;
  DescarregarLinha();
  const ConfiguracaoRel& cfg = motor_.Config();
  if (!cfg.PPLA) {
    if (cfg.Ejetar) SaltarPagina(saida_->Dispositivo());
    return;
  }
  Escrever(FimEtiquetaPPLA());
  // Each label is a job of its own on a printer; a file keeps them all.
  const bool arquivo = ResolverDestinoImpressao(destino_).tipo == DestinoImpressao::Arquivo;
  if (!arquivo) saida_->Fechar();
  Relogio::Dormir(2000);
  if (!arquivo) CriarSaida();
  Escrever(InicioEtiquetaPPLA());
}

// A line's texts are gathered and the line written in one go (one code
// page conversion and one write a line, not a field): the blanks between
// them and a text that starts left of where the last one ended come out as
// the texts written one by one would have put them.
void ImpressaoDireta::EscreverNaPosicaoTexto(int col, int lin, const QString& texto) {
  if (!saida_) return;
  constexpr int kMaximo = 0xFFFF;   // the output's counters are 16-bit
  LinhaTextoPendente& p = pendente_;
  if (p.aberta && lin <= p.linha) {
    p.colunas.Em(std::min(col, kMaximo), texto);
    return;
  }
  DescarregarLinha();
  // Where the output will stand when the line is written.
  const bool novaLinha = std::min(lin, kMaximo) > LinhaImpressao;
  const int inicio = std::max(novaLinha ? 1 : int(ColunaImpressao), std::min(col, kMaximo));
  p = {true, col, lin, novaLinha ? std::min(lin, kMaximo) : int(LinhaImpressao), {inicio, QString()}};
  p.colunas.Em(inicio, texto);
}

void ImpressaoDireta::DescarregarLinha() {
  if (!pendente_.aberta) return;
  pendente_.aberta = false;
  if (saida_) EscreverNaPosicao(pendente_.coluna, pendente_.linhaPedida, pendente_.colunas.texto, saida_->Dispositivo());
}

void ImpressaoDireta::RegistroPPLA(int tamanhoFonte, int linha, int esquerda, const QString& texto) {
  Escrever(RegistroTextoPPLA(tamanhoFonte, linha, esquerda, texto));
}

void ImpressaoDireta::FecharSaidaTexto() {
  if (!saida_) return;
  DescarregarLinha();
  const ConfiguracaoRel& cfg = motor_.Config();
  if (cfg.PPLA)
    Escrever(FimEtiquetaPPLA());
  else if (cfg.Ejetar)
    SaltarPagina(saida_->Dispositivo());
  std::unique_ptr<SaidaTexto> saida = std::move(saida_);
  saida->Fechar();
  if (cfg.PPLA)
    Relogio::Dormir(2000);
  else if (cfg.Saida.contains(QLatin1String("BEMATECH"), Qt::CaseInsensitive))
    EntregarImpressoraRecibo(destino_);
  if (cfg.Arquivo && cfg.Saida.contains(QLatin1Char('.')) &&
      !cfg.Saida.contains(QLatin1String("\\\\tsclient"), Qt::CaseInsensitive) && !motor_.EnvioEmail())
    AvisarArquivoGerado(cfg.Saida);
}

void ImpressaoDireta::AvisarArquivoGerado(const QString& arquivo) {
  const int escolha = ExibirMensagemBotoes(
      QStringLiteral("Arquivo Gerado"),
      QStringLiteral("O relatório gerou o arquivo:|") + arquivo +
          QStringLiteral("|Caso não queira mais enviar para arquivo favor clicar em configurar e escolher a "
                         "impressora"),
      4, {1, 2}, {QStringLiteral("OK"), QStringLiteral("Abrir Arquivo")});
  // The desktop's own opener, given the file itself: never a command line.
  if (escolha == 2) QDesktopServices::openUrl(QUrl::fromLocalFile(ResolverCaminho(arquivo)));
}
