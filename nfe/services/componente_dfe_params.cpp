// The endpoint lookup and the schema files of the component base.
#include <QDir>
#include <QtMath>

#include "nfe/model/configuracoes.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/services/componente_dfe.h"

namespace {
// Versions compare in hundredths: 3.10 and 4.00 are exact there.
qint64 CentesimosParams(double versao) { return qRound64(versao * 100); }

QString EntreAspasParams(const QString& nome) { return u'"' + nome + u'"'; }

QString SecaoParams(const QString& modelo, const QString& uf, TnfTipoAmbiente ambiente) {
  return modelo + u'_' + uf + u'_' + (ambiente == TnfTipoAmbiente::taHomologacao ? u'H' : u'P');
}
}  // namespace

void TVAZaDFe::CarregarParams(bool SomenteSeNaoCarregado) {
  if (SomenteSeNaoCarregado && params_.Carregada()) return;
  TWebServicesConf& ws = configuracoes_->WebServices();
  if (ws.Params.isEmpty()) ws.LerParams();
  params_.Carregar(ws.Params);
}

QString TVAZaDFe::VersaoParaTexto(double Versao) {
  return Versao <= 0 ? QString() : QString::number(Versao, 'f', 2);
}

double TVAZaDFe::TextoParaVersao(const QString& Texto) {
  bool ok = false;
  const double v = QString(Texto).trimmed().replace(u',', u'.').toDouble(&ok);
  return ok ? v : 0;
}

QString TVAZaDFe::ExtrairVersaoDoSchema(const QString& NomeArquivo) {
  const qsizetype de = NomeArquivo.lastIndexOf(QStringLiteral("_v"));
  const qsizetype ate = NomeArquivo.lastIndexOf(QStringLiteral(".xsd"), -1, Qt::CaseInsensitive);
  return de < 0 || ate < de + 2 ? QString() : NomeArquivo.mid(de + 2, ate - de - 2);
}

QString TVAZaDFe::ObterSchemaDoServico(const QString&) { return {}; }

void TVAZaDFe::LerServicoChaveDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao,
                                       QString& Valor) {
  Valor.clear();
  CarregarParams(true);
  if (!params_.SecaoExiste(NomeSessao)) return;
  const QString prefixo = NomeServico.toUpper() + u'_';
  QString chave = prefixo + VersaoParaTexto(Versao);
  if (params_.Ler(NomeSessao, chave).isEmpty()) {
    double melhor = 0;
    for (const auto& [nome, valor] : params_.ChavesDaSecao(NomeSessao)) {
      // A key left empty is no endpoint: it never wins the search.
      if (!nome.toUpper().startsWith(prefixo) || valor.isEmpty()) continue;
      const double v = TextoParaVersao(nome.mid(prefixo.size()));
      if (v > 0 && CentesimosParams(v) <= CentesimosParams(Versao) && CentesimosParams(v) > CentesimosParams(melhor)) {
        melhor = v;
        chave = nome;
      }
    }
    Versao = melhor;
  }
  Valor = params_.Ler(NomeSessao, Versao > 0 ? chave : NomeServico);
}

// One section: the URL, then the namespace and action of its side sections.
void TVAZaDFe::LerServico(const QString& secao, const QString& NomeServico, double versaoPedida, double& Versao,
                          QString& URL, QString& Servico, QString& SoapAction) {
  Versao = versaoPedida;
  LerServicoChaveDeParams(secao, NomeServico, Versao, URL);
  LerLateral(params_.Ler(secao, QStringLiteral("WSDL")), NomeServico, Versao, Servico);
  LerLateral(params_.Ler(secao, QStringLiteral("SoapAction")), NomeServico, Versao, SoapAction);
}

// A side section changes the version only when it holds the service: one
// without it leaves the version the URL was found with.
void TVAZaDFe::LerLateral(const QString& lateral, const QString& NomeServico, double& Versao, QString& Valor) {
  Valor.clear();
  if (lateral.isEmpty()) return;
  double v = Versao;
  LerServicoChaveDeParams(lateral, NomeServico, v, Valor);
  if (!Valor.isEmpty()) Versao = v;
}

void TVAZaDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                  const QString& NomeServico, double& Versao, QString& URL, QString& Servico,
                                  QString& SoapAction) {
  if (ModeloDFe.isEmpty()) throw EVAZaDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
  if (UF.isEmpty()) throw EVAZaDFeException(QStringLiteral("UF não pode ser vazia"));
  const QString tabela = EntreAspasParams(configuracoes_->WebServices().ResourceName);
  const double pedida = Versao;
  double v = pedida;
  QString secao = SecaoParams(ModeloDFe, UF, TipoAmbiente);
  CarregarParams(true);
  LerServico(secao, NomeServico, pedida, v, URL, Servico, SoapAction);
  QStringList visitadas;
  while (URL.isEmpty()) {
    if (visitadas.contains(secao, Qt::CaseInsensitive))
      throw EVAZaDFeException(QStringLiteral("Redirecionamento circular detectado: Sessão ") + EntreAspasParams(secao) +
                              QStringLiteral(" no arquivo ") + tabela);
    visitadas.append(secao);
    if (!params_.SecaoExiste(secao))
      throw EVAZaDFeException(QStringLiteral("Sessão ") + EntreAspasParams(secao) +
                              QStringLiteral(", não encontrada no arquivo ") + tabela);
    const QString usar = params_.Ler(secao, QStringLiteral("Usar"));
    if (usar.isEmpty())
      throw EVAZaDFeException(QStringLiteral("URL para o serviço ") + EntreAspasParams(NomeServico) +
                              QStringLiteral(" não encontrada na sessão ") + EntreAspasParams(secao) +
                              QStringLiteral(" no arquivo ") + tabela);
    secao = usar;
    LerServico(secao, NomeServico, pedida, v, URL, Servico, SoapAction);
  }
  const QString schema = ObterSchemaDoServico(NomeServico);
  if (!schema.isEmpty()) {
    double doSchema = pedida;
    LocalizarSchema(schema, doSchema);
    if (doSchema > 0) v = doSchema;
  }
  if (v > 0) Versao = v;
}

void TVAZaDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                  const QString& NomeServico, double& Versao, QString& URL) {
  QString servico, acao;
  LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, acao);
}

double TVAZaDFe::LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                   const QString& NomeServico, double VersaoBase) {
  return EnderecoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).first;
}

QString TVAZaDFe::LerURLDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
                                 const QString& NomeServico, double VersaoBase) {
  return EnderecoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, VersaoBase).second;
}

std::pair<double, QString> TVAZaDFe::EnderecoDeParams(const QString& ModeloDFe, const QString& UF,
                                                      TnfTipoAmbiente TipoAmbiente, const QString& NomeServico,
                                                      double VersaoBase) {
  std::pair<double, QString> r{VersaoBase, {}};
  LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, r.first, r.second);
  return r;
}

QString TVAZaDFe::LocalizarSchema(const QString& NomeBase, double& Versao) {
  if (NomeBase.isEmpty()) return {};
  const QString pasta = configuracoes_->Arquivos().PathSchemas();
  if (pasta != pastaSchemas_) {
    schemas_.clear();
    pastaSchemas_ = pasta;
  }
  if (schemas_.isEmpty()) {
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files, QDir::Name))
      if (f.suffix().compare(QStringLiteral("xsd"), Qt::CaseInsensitive) == 0) schemas_.append(f.fileName());
    schemas_.sort();
    if (schemas_.isEmpty())
      throw EVAZaDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") + pasta);
  }
  const QString candidato =
      NomeBase + (Versao > 0 ? QStringLiteral("_v") + VersaoParaTexto(Versao) : QString()) + QStringLiteral(".xsd");
  for (const QString& s : schemas_)
    if (s.compare(candidato, Qt::CaseInsensitive) == 0) return pasta + s;
  if (Versao <= 0) return {};
  QString escolhido;
  double melhor = 0;
  for (const QString& s : schemas_) {
    if (!s.startsWith(NomeBase + QStringLiteral("_v"))) continue;
    const double v = TextoParaVersao(ExtrairVersaoDoSchema(s));
    if (v > 0 && CentesimosParams(v) <= CentesimosParams(Versao) && CentesimosParams(v) > CentesimosParams(melhor)) {
      melhor = v;
      escolhido = s;
    }
  }
  Versao = melhor;
  return escolhido.isEmpty() ? QString() : pasta + escolhido;
}
