#include "invoicing/form/cidade_ibge.h"

#include <QFile>
#include <QTextStream>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include "business/sql_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/internet/servicos.h"
#include "foundation/internet/transferencias.h"
#include "nfe/model/estados.h"
#include "nfe/model/excecao_dfe.h"

namespace {
constexpr int EsperaServicoIbgeMs = 1500;

bool CodigoIbgeValido(const QString& codigo, const QString& uf) {
  const int estado = ConverterUFCodigo(uf);
  return codigo.size() == 7 && estado > 0 && codigo.left(2).toInt() == estado;
}

// The code in the service's answer: webservicecep/retorno/ibge_municipio_verificador.
QString CodigoDaResposta(const QByteArray& xml) {
  QXmlStreamReader leitor(xml);
  QStringList caminho;
  while (!leitor.atEnd()) {
    leitor.readNext();
    if (leitor.isEndElement() && !caminho.isEmpty()) caminho.removeLast();
    if (!leitor.isStartElement()) continue;
    caminho << leitor.name().toString().toLower();
    if (caminho == QStringList{"webservicecep", "retorno", "ibge_municipio_verificador"})
      return leitor.readElementText().trimmed();
  }
  return {};
}

// The postal-code service's code for the note's postal code; empty on any
// failure (the lookup then reports the city as not found).
QString BuscarCodigoIbgeServico(const QString& cep) {
  const QString base = LerServicosFabricante().cep;
  if (base.isEmpty()) return {};
  QUrlQuery consulta;
  consulta.addQueryItem(QStringLiteral("cep"), cep);
  consulta.addQueryItem(QStringLiteral("formato"), QStringLiteral("xml"));
  consulta.addQueryItem(QStringLiteral("chave"), LerValorIni(QStringLiteral("\\ini\\servicos.ini"),
                                                             QStringLiteral("Cep"), QStringLiteral("Chave")));
  PedidoHttp pedido;
  pedido.url = base + QStringLiteral("/web_cep.php?") + consulta.toString(QUrl::FullyEncoded);
  pedido.esperaMs = EsperaServicoIbgeMs;
  try {
    const RespostaHttp r = TransferenciasAtuais().Http(pedido, {});
    return r.ok ? CodigoDaResposta(r.corpo) : QString();
  } catch (const std::exception&) {
    return {};
  }
}
}  // namespace

QString NormalizarAcentos(const QString& texto) {
  static const struct {
    const char16_t* de;
    char16_t para;
  } trocas[] = {{u"áàãâ", u'a'}, {u"ÁÀÃÂ", u'A'}, {u"ç", u'c'}, {u"Ç", u'C'}, {u"óõô", u'o'}, {u"ÓÕÔ", u'O'},
                {u"í", u'i'},    {u"Í", u'I'},    {u"éê", u'e'}, {u"ÉÊ", u'E'}, {u"ú", u'u'},   {u"Ú", u'U'}};
  QString r = texto;
  for (QChar& c : r)
    for (const auto& t : trocas)
      if (QStringView(t.de).contains(c)) c = QChar(t.para);
  return r;
}

QString BuscarCodigoIbgeArquivo(const QString& cidade, const QString& uf) {
  QFile arquivo(ResolverCaminho(QStringLiteral("\\MunIBGE\\MunIBGE-UF%1.txt").arg(ConverterUFCodigo(uf))));
  if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QString procurado = NormalizarAcentos(cidade).trimmed().toUpper();
  if (procurado.isEmpty()) return {};
  QTextStream leitura(&arquivo);
  while (!leitura.atEnd()) {
    const QString linha = leitura.readLine();
    if (NormalizarAcentos(linha.mid(8)).trimmed().toUpper() == procurado) return linha.left(7).trimmed();
  }
  return {};
}

int CodigoCidadeIbge(const CidadeNotaIbge& nota) {
  if (nota.mod.trimmed() == QLatin1String("65") && nota.cid.trimmed().isEmpty()) return 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codibg, 0)::text, uf from cidade where cid = $1 and uf = $2 order by cod "
                     "limit 1"),
      {nota.cid, nota.uf});
  if (r.Linhas() == 0) throw EVAZaNFeException(QStringLiteral("Cidade não encontrada no cadastro de cidades"));
  const int cidade = InteiroEm(r, 0, 0);
  QString codigo = TextoEm(r, 0, 1).trimmed();
  const QString uf = TextoEm(r, 0, 2).trimmed();
  if (codigo != QLatin1String("0")) {
    if (CodigoIbgeValido(codigo, uf)) return codigo.toInt();
    if (uf == QLatin1String("EX")) return 0;
    ExecutarMeu(QStringLiteral("update cidade set codibg = null where cod = $1"), {cidade});
  }
  codigo = BuscarCodigoIbgeArquivo(nota.cid, nota.uf);
  if (codigo.isEmpty()) codigo = BuscarCodigoIbgeServico(nota.cep);
  bool numero = false;
  const int valor = codigo.toInt(&numero);
  if (!numero || valor <= 0)
    throw EVAZaNFeException(QStringLiteral("Entre em CADASTRO>CIDADE e preencha o campo CODIGO DO IBGE da cidade de ") +
                            nota.cid);
  ExecutarMeu(QStringLiteral("update cidade set codibg = $2 where cod = $1"), {cidade, valor});
  return valor;
}
