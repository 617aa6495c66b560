#include "fiscal/mdfe/damdfe_mdfe.h"

#include <QLocale>
#include <QPainter>

#include "invoicing/printing/copias_documento.h"
#include "invoicing/printing/folha_danfe.h"
#include "invoicing/printing/visualizacao_danfe.h"
#include "nfe/mdfe/mdfe_escritor.h"
#include "nfe/model/leitor.h"
#include "nfe/model/valor_campo.h"
#include "reports/engine/codigo_barras.h"

namespace {
QString CampoDamdfe(TLeitor& l, const char* tag) {
  return ValorCampoParaTexto(l.rCampo(TnfTipoCampo::tcStr, QString::fromLatin1(tag)));
}

// Every element tag (its text) of the group grupo of the document.
QStringList ListaDamdfe(const QString& xml, const char* grupo, const char* tag) {
  QStringList saida;
  TLeitor l;
  l.Arquivo = xml;
  qsizetype pos = 0;
  while (pos >= 0) {
    const QString g = l.rExtraiSeguinte(1, QString::fromLatin1(grupo), pos);
    if (g.isEmpty()) break;
    saida << CampoDamdfe(l, tag);
  }
  return saida;
}

QDateTime DataHoraDamdfe(const QString& texto) { return QDateTime::fromString(texto.left(19), Qt::ISODate); }

QString DinheiroDamdfe(const QString& texto) {
  bool ok = false;
  const double v = texto.toDouble(&ok);
  return ok ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', texto.contains(u'.') ? texto.section(u'.', 1).size() : 0)
            : texto;
}

void LerEmitenteDamdfe(const QString& xml, DadosDamdfe& d) {
  TLeitor l;
  l.Arquivo = xml;
  l.rExtrai(1, QStringLiteral("emit"));
  d.emitNome = CampoDamdfe(l, "xNome");
  d.emitCNPJ = CampoDamdfe(l, "CNPJ");
  d.emitIE = CampoDamdfe(l, "IE");
  d.emitEndereco = CampoDamdfe(l, "xLgr") + QStringLiteral(", ") + CampoDamdfe(l, "nro") + QStringLiteral(" - ") +
                   CampoDamdfe(l, "xBairro") + QStringLiteral(" - ") + CampoDamdfe(l, "xMun") + u'/' +
                   CampoDamdfe(l, "UF") + QStringLiteral(" - CEP ") + CampoDamdfe(l, "CEP");
}

void LerProtocoloDamdfe(const QString& xml, DadosDamdfe& d) {
  TLeitor l;
  l.Arquivo = xml;
  if (l.rExtrai(1, QStringLiteral("protMDFe")).isEmpty()) return;
  d.cStat = CampoDamdfe(l, "cStat").toInt();
  d.nProt = CampoDamdfe(l, "nProt");
  d.xMotivo = CampoDamdfe(l, "xMotivo");
  d.dhRecbto = DataHoraDamdfe(CampoDamdfe(l, "dhRecbto"));
}
}  // namespace

DadosDamdfe LerDadosDamdfe(const QString& xml) {
  DadosDamdfe d;
  TLeitor l;
  l.Arquivo = xml;
  l.Grupo = l.rExtrai(1, QStringLiteral("ide"));
  d.chave = xml.section(QStringLiteral("Id=\"MDFe"), 1).left(44);
  d.tpAmb = CampoDamdfe(l, "tpAmb").toInt();
  d.serie = CampoDamdfe(l, "serie");
  d.numero = CampoDamdfe(l, "nMDF");
  d.dhEmi = DataHoraDamdfe(CampoDamdfe(l, "dhEmi"));
  d.UFIni = CampoDamdfe(l, "UFIni");
  d.UFFim = CampoDamdfe(l, "UFFim");
  LerEmitenteDamdfe(xml, d);
  l.rExtrai(1, QStringLiteral("rodo"));
  d.RNTRC = CampoDamdfe(l, "RNTRC");
  d.CIOT = CampoDamdfe(l, "CIOT");
  l.rExtrai(1, QStringLiteral("veicTracao"));
  d.placa = CampoDamdfe(l, "placa");
  d.UFVeiculo = CampoDamdfe(l, "UF");
  const QStringList nomes = ListaDamdfe(xml, "condutor", "xNome");
  const QStringList cpfs = ListaDamdfe(xml, "condutor", "CPF");
  for (qsizetype i = 0; i < nomes.size(); ++i) d.condutores << FormatarCnpjCpf(cpfs.value(i)) + QStringLiteral("  ") + nomes[i];
  d.carregamento = ListaDamdfe(xml, "infMunCarrega", "xMunCarrega");
  d.descarga = ListaDamdfe(xml, "infMunDescarga", "xMunDescarga");
  d.chavesNFe = ListaDamdfe(xml, "infNFe", "chNFe");
  l.rExtrai(1, QStringLiteral("tot"));
  d.qNFe = CampoDamdfe(l, "qNFe");
  d.vCarga = CampoDamdfe(l, "vCarga");
  d.qCarga = CampoDamdfe(l, "qCarga");
  d.unidade = CampoDamdfe(l, "cUnid") == QLatin1String("02") ? QStringLiteral("TON") : QStringLiteral("KG");
  l.rExtrai(1, QStringLiteral("infAdic"));
  d.infCpl = CampoDamdfe(l, "infCpl");
  LerProtocoloDamdfe(xml, d);
  return d;
}

QString QrCodeDamdfe(const DadosDamdfe& d) { return QrCodeMdfe(d.chave, d.tpAmb); }

PedidoSaidaGrafica PapelDamdfe() {
  PedidoSaidaGrafica papel;
  papel.pageSize = 9;
  papel.larguraDecimos = 2100;
  papel.alturaDecimos = 2970;
  papel.paisagem = false;
  papel.titulo = QStringLiteral("DAMDFE");
  return papel;
}

namespace {
constexpr double kEsquerdaDamdfe = 10, kLarguraDamdfe = 190;

double CabecalhoDamdfe(FolhaDanfe& f, const DadosDamdfe& d) {
  f.Texto(QRectF(kEsquerdaDamdfe, 10, kLarguraDamdfe, 6),
          QStringLiteral("DAMDFE - Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais"),
          FolhaDanfe::Fonte(35, true), Qt::AlignHCenter);
  f.Retangulo(QRectF(kEsquerdaDamdfe, 17, 120, 24));
  f.Texto(QRectF(12, 18, 116, 5), d.emitNome, FolhaDanfe::Fonte(30, true));
  f.Texto(QRectF(12, 24, 116, 4),
          QStringLiteral("CNPJ: ") + FormatarCnpjCpf(d.emitCNPJ) + QStringLiteral("   IE: ") + d.emitIE,
          FolhaDanfe::Fonte(24));
  f.Texto(QRectF(12, 29, 116, 10), d.emitEndereco, FolhaDanfe::Fonte(22));
  f.Retangulo(QRectF(132, 17, 68, 50));
  DesenharQrCode(f.Pintor(), f.Dots(QRectF(146, 19, 40, 40)), QrCodeDamdfe(d));
  f.Texto(QRectF(133, 60, 66, 6), QStringLiteral("Consulta pelo QR Code"), FolhaDanfe::Fonte(18), Qt::AlignHCenter);
  f.Retangulo(QRectF(kEsquerdaDamdfe, 43, 120, 24));
  DesenharCode128(f.Pintor(), f.Dots(QRectF(14, 45, 112, 12)), d.chave);
  f.Texto(QRectF(12, 58, 116, 4), QStringLiteral("CHAVE DE ACESSO: ") + ChaveEmGrupos(d.chave), FolhaDanfe::Fonte(22, true),
          Qt::AlignHCenter);
  f.Texto(QRectF(12, 62.5, 116, 4),
          QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO: ") + d.nProt + QStringLiteral(" ") +
              d.dhRecbto.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
          FolhaDanfe::Fonte(22), Qt::AlignHCenter);
  double x = kEsquerdaDamdfe;
  const struct {
    const char* rotulo;
    QString valor;
    double largura;
  } caixas[] = {{"MODELO", QStringLiteral("58"), 18},      {"SÉRIE", d.serie, 18},
                {"NÚMERO", d.numero, 28},                  {"FL", QStringLiteral("1/1"), 16},
                {"DATA E HORA DE EMISSÃO", d.dhEmi.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), 54},
                {"UF CARREG.", d.UFIni, 28},              {"UF DESCARREG.", d.UFFim, 28}};
  for (const auto& c : caixas) {
    f.Caixa(QRectF(x, 69, c.largura, 9), QString::fromUtf8(c.rotulo), c.valor);
    x += c.largura;
  }
  return 80;
}

double ModalDamdfe(FolhaDanfe& f, const DadosDamdfe& d, double y) {
  f.Titulo(kEsquerdaDamdfe, y, QStringLiteral("MODAL RODOVIÁRIO DE CARGA"));
  y += 4;
  f.Caixa(QRectF(10, y, 40, 9), QStringLiteral("QTD. NF-e"), d.qNFe);
  f.Caixa(QRectF(50, y, 50, 9), QStringLiteral("PESO TOTAL (") + d.unidade + u')', DinheiroDamdfe(d.qCarga));
  f.Caixa(QRectF(100, y, 50, 9), QStringLiteral("VALOR DA CARGA"), QStringLiteral("R$ ") + DinheiroDamdfe(d.vCarga));
  f.Caixa(QRectF(150, y, 50, 9), QStringLiteral("CIOT"), d.CIOT);
  y += 11;
  f.Titulo(kEsquerdaDamdfe, y, QStringLiteral("VEÍCULO"));
  f.Titulo(105, y, QStringLiteral("CONDUTOR"));
  y += 4;
  f.Caixa(QRectF(10, y, 30, 9), QStringLiteral("PLACA"), d.placa, Qt::AlignLeft, 24, true);
  f.Caixa(QRectF(40, y, 20, 9), QStringLiteral("UF"), d.UFVeiculo);
  f.Caixa(QRectF(60, y, 40, 9), QStringLiteral("RNTRC"), d.RNTRC);
  const double altura = std::max(9.0, 4.0 * d.condutores.size() + 3);
  f.Caixa(QRectF(105, y, 95, altura), QStringLiteral("CPF / NOME"), d.condutores.join(u'\n'));
  return y + altura + 2;
}

double ListaCaixaDamdfe(FolhaDanfe& f, double y, const QString& titulo, const QStringList& linhas, double largura,
                        double x = kEsquerdaDamdfe) {
  f.Titulo(x, y, titulo);
  const double altura = std::max(8.0, 3.6 * linhas.size() + 2);
  f.Retangulo(QRectF(x, y + 4, largura, altura));
  f.Texto(QRectF(x + 1, y + 5, largura - 2, altura - 1), linhas.join(u'\n'), FolhaDanfe::Fonte(24));
  return y + 4 + altura + 2;
}
}  // namespace

void DesenharDamdfe(const DadosDamdfe& d, SaidaGrafica& saida) {
  FolhaDanfe f(saida.Pintor(), saida.ResolucaoX(), saida.ResolucaoY());
  double y = ModalDamdfe(f, d, CabecalhoDamdfe(f, d));
  const double a = ListaCaixaDamdfe(f, y, QStringLiteral("MUNICÍPIOS DE CARREGAMENTO"), d.carregamento, 93);
  const double b = ListaCaixaDamdfe(f, y, QStringLiteral("MUNICÍPIOS DE DESCARREGAMENTO"), d.descarga, 95, 105);
  y = std::max(a, b);
  QStringList chaves;
  for (const QString& c : d.chavesNFe) chaves << QStringLiteral("NF-e  ") + ChaveEmGrupos(c);
  y = ListaCaixaDamdfe(f, y, QStringLiteral("DOCUMENTOS VINCULADOS"), chaves, kLarguraDamdfe);
  y = ListaCaixaDamdfe(f, y, QStringLiteral("OBSERVAÇÃO"), {d.infCpl}, kLarguraDamdfe);
  if (d.tpAmb == 2)
    f.Texto(QRectF(kEsquerdaDamdfe, y + 4, kLarguraDamdfe, 10),
            QStringLiteral("EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), FolhaDanfe::Fonte(40, true),
            Qt::AlignHCenter);
}

void GerarDamdfe(const DadosDamdfe& d, const QString& impressora, const QString& arquivoPdf, int copias) {
  GerarCopiasDocumento(PapelDamdfe(), impressora, arquivoPdf, QStringLiteral("DAMDFE"), std::max(1, copias),
                       [&d](SaidaGrafica& saida) { DesenharDamdfe(d, saida); });
}

void VisualizarDamdfe(const DadosDamdfe& d, const QString& impressora, int copias) {
  VisualizarDocumentoFiscal(
      PapelDamdfe(), [&d](SaidaGrafica& saida) { DesenharDamdfe(d, saida); },
      [&] { GerarDamdfe(d, impressora, {}, copias); });
}
