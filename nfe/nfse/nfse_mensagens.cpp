#include "nfe/nfse/nfse_mensagens.h"

#include <QRegularExpression>

#include "nfe/nfse/nfse_documento.h"

namespace {
QString TextoNfseMsg(const QString& valor) { return valor.toHtmlEscaped(); }

QString ElementoNfseMsg(const char* nome, const QString& valor) {
  return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(nome), TextoNfseMsg(valor));
}

// An element only when it has a value.
QString OpcionalNfseMsg(const char* nome, const QString& valor) {
  return valor.isEmpty() ? QString() : ElementoNfseMsg(nome, valor);
}

// "1234.50": two decimals, a point.
QString ValorNfseMsg(Decimal valor, int casas = 2) {
  const Decimal r = valor.Arredondar(casas);
  const std::int64_t bruto = r.Bruto();
  const std::int64_t absoluto = bruto < 0 ? -bruto : bruto;
  std::int64_t fator = 1;
  for (int i = 0; i < 4 - casas; ++i) fator *= 10;
  const std::int64_t inteiro = absoluto / Decimal::Escala;
  const std::int64_t fracao = (absoluto % Decimal::Escala) / fator;
  QString texto = QString::number(inteiro) + u'.' + QStringLiteral("%1").arg(fracao, casas, 10, QLatin1Char('0'));
  return bruto < 0 ? u'-' + texto : texto;
}

QString CpfCnpjNfseMsg(const QString& documento) {
  const QString digitos = QString(documento).remove(QRegularExpression(QStringLiteral("[^0-9]")));
  return QStringLiteral("<CpfCnpj>") + ElementoNfseMsg(digitos.size() == 11 ? "Cpf" : "Cnpj", digitos) +
         QStringLiteral("</CpfCnpj>");
}

QString SimNaoNfseMsg(TnfseSimNao v) { return v == TnfseSimNao::snSim ? QStringLiteral("1") : QStringLiteral("2"); }

QString IdentificacaoNfseMsg(const TNFSe& d) {
  return QStringLiteral("<Rps><IdentificacaoRps>") + ElementoNfseMsg("Numero", d.IdentificacaoRps.Numero) +
         ElementoNfseMsg("Serie", d.IdentificacaoRps.Serie) +
         ElementoNfseMsg("Tipo", QString::number(static_cast<int>(d.IdentificacaoRps.Tipo) + 1)) +
         QStringLiteral("</IdentificacaoRps>") +
         ElementoNfseMsg("DataEmissao", d.DataEmissao.date().toString(QStringLiteral("yyyy-MM-dd"))) +
         ElementoNfseMsg("Status", QString::number(static_cast<int>(d.Status) + 1)) + QStringLiteral("</Rps>");
}

QString ValoresNfseMsg(const TValoresNFSe& v) {
  return QStringLiteral("<Valores>") + ElementoNfseMsg("ValorServicos", ValorNfseMsg(v.ValorServicos)) +
         ElementoNfseMsg("ValorDeducoes", ValorNfseMsg(v.ValorDeducoes)) +
         ElementoNfseMsg("ValorPis", ValorNfseMsg(v.ValorPis)) +
         ElementoNfseMsg("ValorCofins", ValorNfseMsg(v.ValorCofins)) +
         ElementoNfseMsg("ValorInss", ValorNfseMsg(v.ValorInss)) + ElementoNfseMsg("ValorIr", ValorNfseMsg(v.ValorIr)) +
         ElementoNfseMsg("ValorCsll", ValorNfseMsg(v.ValorCsll)) +
         ElementoNfseMsg("OutrasRetencoes", ValorNfseMsg(v.OutrasRetencoes)) +
         ElementoNfseMsg("ValorIss", ValorNfseMsg(v.ValorIss)) +
         ElementoNfseMsg("Aliquota", ValorNfseMsg(v.Aliquota, 4)) +
         ElementoNfseMsg("DescontoIncondicionado", ValorNfseMsg(v.DescontoIncondicionado)) +
         ElementoNfseMsg("DescontoCondicionado", ValorNfseMsg(v.DescontoCondicionado)) + QStringLiteral("</Valores>");
}

QString ServicoNfseMsg(const TServicoNFSe& s) {
  const int issRetido = s.Valores.IssRetido == TnfseSituacaoTributaria::stRetencao ? 1 : 2;
  return QStringLiteral("<Servico>") + ValoresNfseMsg(s.Valores) +
         ElementoNfseMsg("IssRetido", QString::number(issRetido)) +
         ElementoNfseMsg("ItemListaServico", s.ItemListaServico) + OpcionalNfseMsg("CodigoCnae", s.CodigoCnae) +
         OpcionalNfseMsg("CodigoTributacaoMunicipio", s.CodigoTributacaoMunicipio) +
         ElementoNfseMsg("Discriminacao", s.Discriminacao) + ElementoNfseMsg("CodigoMunicipio", s.CodigoMunicipio) +
         (s.CodigoPais != 0 && s.CodigoPais != 1058 ? ElementoNfseMsg("CodigoPais", QString::number(s.CodigoPais))
                                                    : QString()) +
         ElementoNfseMsg("ExigibilidadeISS", QString::number(static_cast<int>(s.ExigibilidadeISS) + 1)) +
         OpcionalNfseMsg("MunicipioIncidencia", s.MunicipioIncidencia) + QStringLiteral("</Servico>");
}

QString PrestadorNfseMsg(const QString& cnpj, const QString& im) {
  return CpfCnpjNfseMsg(cnpj) + OpcionalNfseMsg("InscricaoMunicipal", im);
}

QString EnderecoNfseMsg(const TEnderecoNFSe& e) {
  return QStringLiteral("<Endereco>") + ElementoNfseMsg("Endereco", e.Endereco) +
         ElementoNfseMsg("Numero", e.Numero) + OpcionalNfseMsg("Complemento", e.Complemento) +
         ElementoNfseMsg("Bairro", e.Bairro) + ElementoNfseMsg("CodigoMunicipio", e.CodigoMunicipio) +
         ElementoNfseMsg("Uf", e.UF) + OpcionalNfseMsg("Cep", e.CEP) + QStringLiteral("</Endereco>");
}

QString TomadorNfseMsg(const TTomadorNFSe& t) {
  QString contato = OpcionalNfseMsg("Telefone", t.Contato.Telefone) + OpcionalNfseMsg("Email", t.Contato.Email);
  if (!contato.isEmpty()) contato = QStringLiteral("<Contato>") + contato + QStringLiteral("</Contato>");
  return QStringLiteral("<Tomador><IdentificacaoTomador>") + CpfCnpjNfseMsg(t.IdentificacaoTomador.CpfCnpj) +
         OpcionalNfseMsg("InscricaoMunicipal", t.IdentificacaoTomador.InscricaoMunicipal) +
         QStringLiteral("</IdentificacaoTomador>") + ElementoNfseMsg("RazaoSocial", t.RazaoSocial) +
         EnderecoNfseMsg(t.Endereco) + contato + QStringLiteral("</Tomador>");
}
}  // namespace

QString IdRpsNFSe(const TNFSe& d) { return QStringLiteral("rps") + d.IdentificacaoRps.Numero + d.IdentificacaoRps.Serie; }
QString IdLoteNFSe(const QString& numeroLote) { return QStringLiteral("lote") + numeroLote; }
QString IdCancelamentoNFSe(const QString& numero) { return QStringLiteral("cancel") + numero; }

QString GerarRpsNFSe(const TNFSe& d) {
  const bool regime = d.RegimeEspecialTributacao != TnfseRegimeEspecialTributacao::retNenhum;
  return QStringLiteral("<Rps xmlns=\"%1\"><InfDeclaracaoPrestacaoServico Id=\"%2\">")
             .arg(QLatin1String(NamespaceNFSe), IdRpsNFSe(d)) +
         IdentificacaoNfseMsg(d) +
         ElementoNfseMsg("Competencia", d.DataEmissao.date().toString(QStringLiteral("yyyy-MM-dd"))) +
         ServicoNfseMsg(d.Servico) + QStringLiteral("<Prestador>") +
         PrestadorNfseMsg(d.Prestador.Cnpj, d.Prestador.InscricaoMunicipal) + QStringLiteral("</Prestador>") +
         TomadorNfseMsg(d.Tomador) +
         (regime ? ElementoNfseMsg("RegimeEspecialTributacao",
                                   QString::number(static_cast<int>(d.RegimeEspecialTributacao)))
                 : QString()) +
         ElementoNfseMsg("OptanteSimplesNacional", SimNaoNfseMsg(d.OptanteSimplesNacional)) +
         ElementoNfseMsg("IncentivoFiscal", SimNaoNfseMsg(d.IncentivadorCultural)) +
         QStringLiteral("</InfDeclaracaoPrestacaoServico></Rps>");
}

QString GerarLoteRpsNFSe(const QString& raiz, const QString& numeroLote, const QString& cnpj, const QString& im,
                         const QStringList& rps) {
  return QStringLiteral("<%1 xmlns=\"%2\"><LoteRps Id=\"%3\" versao=\"%4\">")
             .arg(raiz, QLatin1String(NamespaceNFSe), IdLoteNFSe(numeroLote), QLatin1String(VersaoNFSe)) +
         ElementoNfseMsg("NumeroLote", numeroLote) + PrestadorNfseMsg(cnpj, im) +
         ElementoNfseMsg("QuantidadeRps", QString::number(rps.size())) + QStringLiteral("<ListaRps>") +
         rps.join(QString()) + QStringLiteral("</ListaRps></LoteRps></") + raiz + u'>';
}

QString GerarConsultarLoteRpsNFSe(const QString& cnpj, const QString& im, const QString& protocolo) {
  return QStringLiteral("<ConsultarLoteRpsEnvio xmlns=\"%1\"><Prestador>").arg(QLatin1String(NamespaceNFSe)) +
         PrestadorNfseMsg(cnpj, im) + QStringLiteral("</Prestador>") + ElementoNfseMsg("Protocolo", protocolo) +
         QStringLiteral("</ConsultarLoteRpsEnvio>");
}

QString GerarCancelarNfseNFSe(const QString& numero, const QString& cnpj, const QString& im,
                              const QString& codigoMunicipio, const QString& codigoCancelamento) {
  return QStringLiteral("<CancelarNfseEnvio xmlns=\"%1\"><Pedido><InfPedidoCancelamento Id=\"%2\">")
             .arg(QLatin1String(NamespaceNFSe), IdCancelamentoNFSe(numero)) +
         QStringLiteral("<IdentificacaoNfse>") + ElementoNfseMsg("Numero", numero) + PrestadorNfseMsg(cnpj, im) +
         ElementoNfseMsg("CodigoMunicipio", codigoMunicipio) + QStringLiteral("</IdentificacaoNfse>") +
         ElementoNfseMsg("CodigoCancelamento", codigoCancelamento) +
         QStringLiteral("</InfPedidoCancelamento></Pedido></CancelarNfseEnvio>");
}

QString GerarCabecalhoNFSe() {
  return QStringLiteral("<cabecalho xmlns=\"%1\" versao=\"%2\"><versaoDados>%2</versaoDados></cabecalho>")
      .arg(QLatin1String(NamespaceNFSe), QLatin1String(VersaoNFSe));
}

QString EnvelopeNFSe(const QString& operacao, const QString& cabecalho, const QString& dados) {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
             "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><%1Request xmlns=\"%2\">")
             .arg(operacao, QLatin1String(NamespaceWsdlNFSe)) +
         ElementoNfseMsg("nfseCabecMsg", cabecalho) + ElementoNfseMsg("nfseDadosMsg", dados) +
         QStringLiteral("</%1Request></soap12:Body></soap12:Envelope>").arg(operacao);
}

QString SoapActionNFSe(const QString& operacao) {
  return QLatin1String(NamespaceWsdlNFSe) + u'/' + operacao;
}
