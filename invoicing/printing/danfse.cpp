#include "invoicing/printing/danfse.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "foundation/ini/caminho.h"
#include "invoicing/printing/folha_danfe.h"
#include "invoicing/printing/copias_documento.h"
#include "invoicing/printing/visualizacao_danfe.h"
#include "reports/engine/saidas.h"

namespace {
constexpr double LarguraA4Nfse = 210, AlturaA4Nfse = 297;

QString ValorNfse(Decimal v, int casas = 2) { return v.Formatar(casas); }

QString EnderecoTomadorNfse(const TEnderecoNFSe& e) {
  QString texto = e.Endereco;
  if (!e.Numero.trimmed().isEmpty() && e.Numero != QLatin1String(".")) texto += u',' + e.Numero;
  if (!e.Complemento.isEmpty()) texto += QStringLiteral(" - ") + e.Complemento;
  if (!e.Bairro.isEmpty()) texto += QStringLiteral(" - ") + e.Bairro;
  return texto;
}

struct QuadroNfse {
  FolhaDanfe& f;
  double x, largura;
  double y;
};

double CabecalhoNfse(QuadroNfse& q, const TNFSe& n, const QString& logo) {
  FolhaDanfe& f = q.f;
  const double wNum = 50, wLogo = logo.isEmpty() ? 0 : 30;
  if (!logo.isEmpty()) {
    const QImage imagem(logo);
    if (!imagem.isNull()) f.Pintor().drawImage(f.Dots(QRectF(q.x + 1, q.y + 1, wLogo - 2, 22)), imagem);
  }
  f.Retangulo(QRectF(q.x, q.y, q.largura, 24));
  f.Texto(QRectF(q.x + wLogo + 2, q.y + 3, q.largura - wNum - wLogo - 4, 18),
          QStringLiteral("NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-e"), FolhaDanfe::Fonte(40, true),
          Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap);
  const double xn = q.x + q.largura - wNum;
  f.Caixa(QRectF(xn, q.y, wNum, 8), QStringLiteral("NÚMERO DA NFS-e"), n.Numero, Qt::AlignHCenter, 30, true);
  f.Caixa(QRectF(xn, q.y + 8, wNum, 8), QStringLiteral("DATA E HORA DE EMISSÃO"),
          (n.DataEmissaoNfse.isValid() ? n.DataEmissaoNfse : n.DataEmissao).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
          Qt::AlignHCenter);
  f.Caixa(QRectF(xn, q.y + 16, wNum, 8), QStringLiteral("CÓDIGO DE VERIFICAÇÃO"), n.CodigoVerificacao,
          Qt::AlignHCenter, 24, true);
  q.y += 24;
  const double w = q.largura / 3;
  f.Caixa(QRectF(q.x, q.y, w, 8), QStringLiteral("RPS Nº / SÉRIE"),
          n.IdentificacaoRps.Numero + QStringLiteral(" / ") + n.IdentificacaoRps.Serie);
  f.Caixa(QRectF(q.x + w, q.y, w, 8), QStringLiteral("DATA DO RPS"), n.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
  f.Caixa(QRectF(q.x + 2 * w, q.y, q.largura - 2 * w, 8), QStringLiteral("PROTOCOLO"), n.Protocolo);
  return q.y += 8;
}

void PrestadorNfse(QuadroNfse& q, const TNFSe& n, const TEmitenteNFSe& e) {
  FolhaDanfe& f = q.f;
  q.y += 2;
  f.Titulo(q.x, q.y, QStringLiteral("PRESTADOR DE SERVIÇOS"));
  q.y += 4;
  const QString cnpj = n.Prestador.Cnpj.isEmpty() ? e.CNPJ : n.Prestador.Cnpj;
  const QString im = n.Prestador.InscricaoMunicipal.isEmpty() ? e.InscMun : n.Prestador.InscricaoMunicipal;
  f.Caixa(QRectF(q.x, q.y, q.largura * 0.6, 8), QStringLiteral("NOME / RAZÃO SOCIAL"), e.RazSocial);
  f.Caixa(QRectF(q.x + q.largura * 0.6, q.y, q.largura * 0.25, 8), QStringLiteral("CPF / CNPJ"), FormatarCnpjCpf(cnpj));
  f.Caixa(QRectF(q.x + q.largura * 0.85, q.y, q.largura * 0.15, 8), QStringLiteral("INSCRIÇÃO MUNICIPAL"), im);
  q.y += 8;
}

void TomadorNfse(QuadroNfse& q, const TNFSe& n) {
  FolhaDanfe& f = q.f;
  const TTomadorNFSe& t = n.Tomador;
  q.y += 2;
  f.Titulo(q.x, q.y, QStringLiteral("TOMADOR DE SERVIÇOS"));
  q.y += 4;
  f.Caixa(QRectF(q.x, q.y, q.largura * 0.6, 8), QStringLiteral("NOME / RAZÃO SOCIAL"), t.RazaoSocial);
  f.Caixa(QRectF(q.x + q.largura * 0.6, q.y, q.largura * 0.25, 8), QStringLiteral("CPF / CNPJ"),
          FormatarCnpjCpf(t.IdentificacaoTomador.CpfCnpj));
  f.Caixa(QRectF(q.x + q.largura * 0.85, q.y, q.largura * 0.15, 8), QStringLiteral("INSCRIÇÃO MUNICIPAL"),
          t.IdentificacaoTomador.InscricaoMunicipal);
  q.y += 8;
  f.Caixa(QRectF(q.x, q.y, q.largura * 0.6, 8), QStringLiteral("ENDEREÇO"), EnderecoTomadorNfse(t.Endereco));
  f.Caixa(QRectF(q.x + q.largura * 0.6, q.y, q.largura * 0.1, 8), QStringLiteral("UF"), t.Endereco.UF);
  f.Caixa(QRectF(q.x + q.largura * 0.7, q.y, q.largura * 0.15, 8), QStringLiteral("CEP"), t.Endereco.CEP);
  f.Caixa(QRectF(q.x + q.largura * 0.85, q.y, q.largura * 0.15, 8), QStringLiteral("TELEFONE"), t.Contato.Telefone);
  q.y += 8;
}

void DiscriminacaoNfse(QuadroNfse& q, const TNFSe& n) {
  FolhaDanfe& f = q.f;
  q.y += 2;
  f.Titulo(q.x, q.y, QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"));
  q.y += 4;
  const QFont fonte = FolhaDanfe::Fonte(26);
  const double altura = std::max(12.0, f.AlturaTexto(q.largura - 4, n.Servico.Discriminacao, fonte) + 4);
  f.Retangulo(QRectF(q.x, q.y, q.largura, altura));
  f.Texto(QRectF(q.x + 2, q.y + 2, q.largura - 4, altura - 4), n.Servico.Discriminacao, fonte,
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  q.y += altura;
  const QFont item = FolhaDanfe::Fonte(22);
  for (const TItemServico& i : n.Servico.ItemServico) {
    f.Texto(QRectF(q.x + 2, q.y + 0.5, q.largura * 0.6, 4), i.Descricao, item);
    f.Texto(QRectF(q.x + q.largura * 0.6, q.y + 0.5, q.largura * 0.15, 4), i.Quantidade.Formatar(0), item,
            Qt::AlignRight | Qt::AlignTop);
    f.Texto(QRectF(q.x + q.largura * 0.75, q.y + 0.5, q.largura * 0.23, 4), ValorNfse(i.ValorUnitario), item,
            Qt::AlignRight | Qt::AlignTop);
    q.y += 4.5;
  }
  f.Texto(QRectF(q.x, q.y + 1, q.largura, 5),
          QStringLiteral("Item da lista de serviços: ") + n.Servico.ItemListaServico +
              (n.Servico.CodigoCnae.isEmpty() ? QString() : QStringLiteral("   CNAE: ") + n.Servico.CodigoCnae),
          item);
  q.y += 6;
}

void ValoresNfse(QuadroNfse& q, const TNFSe& n) {
  FolhaDanfe& f = q.f;
  const TValoresNFSe& v = n.Servico.Valores;
  q.y += 2;
  f.Titulo(q.x, q.y, QStringLiteral("VALORES"));
  q.y += 4;
  const std::pair<const char*, QString> linha1[] = {
      {"VALOR DOS SERVIÇOS", ValorNfse(v.ValorServicos)}, {"DEDUÇÕES", ValorNfse(v.ValorDeducoes)},
      {"DESCONTO INCONDICIONADO", ValorNfse(v.DescontoIncondicionado)}, {"BASE DE CÁLCULO", ValorNfse(v.BaseCalculo)},
      {"ALÍQUOTA (%)", ValorNfse(v.Aliquota)}, {"VALOR DO ISS", ValorNfse(v.ValorIss)}};
  const std::pair<const char*, QString> linha2[] = {
      {"PIS", ValorNfse(v.ValorPis)}, {"COFINS", ValorNfse(v.ValorCofins)}, {"INSS", ValorNfse(v.ValorInss)},
      {"IR", ValorNfse(v.ValorIr)}, {"CSLL", ValorNfse(v.ValorCsll)}, {"VALOR LÍQUIDO", ValorNfse(v.ValorLiquidoNfse)}};
  const double w = q.largura / 6;
  for (const auto* linha : {linha1, linha2}) {
    for (int i = 0; i < 6; ++i)
      f.Caixa(QRectF(q.x + i * w, q.y, i == 5 ? q.largura - 5 * w : w, 8), QString::fromUtf8(linha[i].first),
              linha[i].second, Qt::AlignRight, 24, i == 5);
    q.y += 8;
  }
}
}  // namespace

DanfseRelatorio::DanfseRelatorio(QObject* dono) : TVAZaNFSeDANFSeClass(dono) {}

QString DanfseRelatorio::ArquivoPdf(const TNFSe& nota) const {
  const QString nome = nota.NomeArq.isEmpty() ? (nota.Numero.isEmpty() ? nota.IdentificacaoRps.Numero : nota.Numero)
                                              : nota.NomeArq;
  // The folder as it exists, whatever the case it was given in.
  return ResolverCaminho(QDir(PathPDF).filePath(nome + QStringLiteral("-nfse.pdf")));
}

void DanfseRelatorio::ImprimirDANFSE(const TNFSe& nota) {
  const auto imprimir = [this, &nota] { Gerar(nota, {}, std::max(1, NumCopias)); };
  if (!MostraPreview) {
    imprimir();
    return;
  }
  VisualizarDocumentoFiscal(Papel(), [this, &nota](SaidaGrafica& saida) { Desenhar(nota, saida); }, imprimir);
}

QString DanfseRelatorio::ImprimirDANFSEPDF(const TNFSe& nota) {
  const QString arquivo = ArquivoPdf(nota);
  QDir().mkpath(QFileInfo(arquivo).absolutePath());
  Gerar(nota, arquivo, 1);
  return arquivo;
}

PedidoSaidaGrafica DanfseRelatorio::Papel() {
  PedidoSaidaGrafica pedido;
  pedido.pageSize = 9;
  pedido.larguraDecimos = 2100;
  pedido.alturaDecimos = 2970;
  return pedido;
}

void DanfseRelatorio::Gerar(const TNFSe& nota, const QString& arquivoPdf, int copias) {
  GerarCopiasDocumento(Papel(), Impressora, arquivoPdf, Sistema, copias,
                       [&](SaidaGrafica& saida) { Desenhar(nota, saida); });
}

void DanfseRelatorio::Desenhar(const TNFSe& nota, SaidaGrafica& saida) const {
  FolhaDanfe folha(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
  const double x = MargemEsquerda * 10;
  QuadroNfse q{folha, x, LarguraA4Nfse - x - MargemDireita * 10, MargemSuperior * 10 + 2};
  const QString logo = !Logo.isEmpty() && QFileInfo::exists(Logo) ? Logo : QString();
  TEmitenteNFSe emitente;
  if (VAZaNFSe) emitente = VAZaNFSe->Configuracoes().Geral.Emitente;
  CabecalhoNfse(q, nota, logo);
  PrestadorNfse(q, nota, emitente);
  TomadorNfse(q, nota);
  DiscriminacaoNfse(q, nota);
  ValoresNfse(q, nota);
  if (!Sistema.isEmpty())
    folha.Texto(QRectF(x, AlturaA4Nfse - MargemInferior * 10 - 5, q.largura, 4), Sistema, FolhaDanfe::Fonte(20),
                Qt::AlignRight | Qt::AlignBottom);
}
