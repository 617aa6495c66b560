#include "foundation/internet/cep.h"

#include <QUrlQuery>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/internet/servicos.h"
#include "foundation/internet/transferencias.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"

namespace {
constexpr int kEsperaCepMs = 1500;
constexpr qsizetype kMaximoTag = 20000;

// The first occurrence of longo (in any case) written curto.
QString Abreviar(QString texto, const QString& longo, const QString& curto) {
  const qsizetype p = texto.indexOf(longo, 0, Qt::CaseInsensitive);
  return p < 0 ? texto : texto.replace(p, longo.size(), curto);
}

QString CaixaDoEndereco(const QString& texto) { return UsaImobiliaria ? texto : texto.toUpper(); }

QString Logradouro(const QString& xml) {
  QString tipo = RemoverAcentos(LerTagXml(QStringLiteral("tipo_logradouro"), xml));
  tipo = Abreviar(tipo, QStringLiteral("AVENIDA"), QStringLiteral("AV"));
  tipo = Abreviar(tipo, QStringLiteral("TRAVESSA"), QStringLiteral("TV"));
  tipo = Abreviar(tipo, QStringLiteral("RUA"), QStringLiteral("R"));
  return CaixaDoEndereco(tipo + u' ' + RemoverAcentos(LerTagXml(QStringLiteral("logradouro"), xml))).trimmed();
}

// The `cidade` code of the city and state; empty when none.
QString CodigoCidade(const QString& cidade, const QString& uf) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from cidade where cid = :cid and uf = :uf");
  q.SetParam(QStringLiteral("cid"), cidade);
  q.SetParam(QStringLiteral("uf"), uf);
  q.Open();
  return q.Eof() ? QString() : q.FieldByName(QStringLiteral("cod"))->AsString();
}

void PreencherEndereco(const QString& xml, TDataSet& tabela) {
  const QString logradouro = Logradouro(xml);
  if (!logradouro.isEmpty()) tabela.FieldByName(QStringLiteral("Log"))->SetAsString(logradouro);
  const QString bairro = CaixaDoEndereco(RemoverAcentos(LerTagXml(QStringLiteral("bairro"), xml)));
  if (!bairro.isEmpty()) tabela.FieldByName(QStringLiteral("Bai"))->SetAsString(bairro);
  const QString cidade = RemoverAcentos(LerTagXml(QStringLiteral("cidade"), xml)).toUpper();
  const QString codigo = CodigoCidade(cidade, LerTagXml(QStringLiteral("uf"), xml));
  if (!codigo.isEmpty()) tabela.FieldByName(QStringLiteral("CodCid"))->SetAsString(codigo);
}

void AvisarFalhaCep(const QString& motivo) {
  ExibirMensagem(QStringLiteral("Não foi possível encontrar o endereço"),
                 QStringLiteral("Motivo: ") + motivo + QStringLiteral("||Insira os dados do endereço manualmente"), 4,
                 1);
}

// The service's answer; false (and the reason) when it did not come.
bool PerguntarServico(const QString& cep, QString& xml, QString& motivo) {
  const QString base = LerServicosFabricante().cep;
  if (base.isEmpty()) {
    motivo = QStringLiteral("o serviço de consulta de CEP não está configurado");
    return false;
  }
  QUrlQuery campos;
  campos.addQueryItem(QStringLiteral("cep"), cep);
  campos.addQueryItem(QStringLiteral("formato"), QStringLiteral("xml"));
  PedidoHttp pedido;
  pedido.url = base + QStringLiteral("/web_cep.php");
  pedido.agente = QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV2");
  pedido.esperaMs = kEsperaCepMs;
  pedido.corpo = campos.toString(QUrl::FullyEncoded).toUtf8();
  pedido.tipoConteudo = QStringLiteral("application/x-www-form-urlencoded");
  const RespostaHttp r = TransferenciasAtuais().Http(pedido, {});
  if (!r.ok) {
    motivo = r.tempoEsgotado ? QStringLiteral("Site dos correios não respondeu") : r.erro;
    return false;
  }
  xml = QString::fromUtf8(r.corpo);
  return true;
}
}  // namespace

QString LerTagXml(const QString& tag, const QString& texto) {
  const QString abre = u'<' + tag + u'>';
  const qsizetype p = texto.indexOf(abre);
  if (p < 0) return {};
  QString valor = texto.mid(p + abre.size(), kMaximoTag);
  const qsizetype fim = valor.indexOf(QLatin1String("</"));
  if (fim >= 0) valor.truncate(fim);
  return valor.trimmed();
}

void ConsultarCep(QObject* /*dono*/, TDataSet& tabela) {
  const QString cep = tabela.FieldByName(QStringLiteral("Cep"))->AsString().trimmed();
  if (cep.isEmpty()) return;
  if (cep.size() != 8) {
    ExibirMensagem(QStringLiteral("CEP"), QStringLiteral("CEP nulo ou inválido."), 4, 1);
    return;
  }
  QString xml;
  QString motivo;
  if (!PerguntarServico(cep, xml, motivo)) return AvisarFalhaCep(motivo);
  try {
    PreencherEndereco(xml, tabela);
  } catch (const std::exception& e) {
    AvisarFalhaCep(QString::fromUtf8(e.what()));
  }
}
