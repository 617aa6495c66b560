#include "nfe/nfse/nfse_respostas.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "nfe/nfse/nfse_documento.h"

namespace {
// A light element tree: local names, texts, children in order, and where
// the element starts and ends in the text it was read from.
struct NoNfse {
  QString nome;
  QString texto;
  std::vector<std::unique_ptr<NoNfse>> filhos;
  qint64 inicio = 0, fim = 0;

  const NoNfse* Filho(const char* n) const {
    for (const auto& f : filhos)
      if (f->nome == QLatin1String(n)) return f.get();
    return nullptr;
  }
  QString Texto(const char* n) const {
    const NoNfse* f = Filho(n);
    return f ? f->texto.trimmed() : QString();
  }
  // The first descendant so named, depth first.
  const NoNfse* Procurar(const char* n) const {
    for (const auto& f : filhos) {
      if (f->nome == QLatin1String(n)) return f.get();
      if (const NoNfse* achado = f->Procurar(n)) return achado;
    }
    return nullptr;
  }
  void Todos(const char* n, std::vector<const NoNfse*>& saida) const {
    for (const auto& f : filhos) {
      if (f->nome == QLatin1String(n))
        saida.push_back(f.get());
      else
        f->Todos(n, saida);
    }
  }
};

std::unique_ptr<NoNfse> LerArvoreNfse(const QString& xml) {
  QXmlStreamReader leitor(xml);
  auto raiz = std::make_unique<NoNfse>();
  std::vector<NoNfse*> pilha{raiz.get()};
  while (!leitor.atEnd()) {
    const auto tipo = leitor.readNext();
    if (tipo == QXmlStreamReader::StartElement) {
      auto no = std::make_unique<NoNfse>();
      no->nome = leitor.name().toString();
      NoNfse* bruto = no.get();
      pilha.back()->filhos.push_back(std::move(no));
      pilha.push_back(bruto);
    } else if (tipo == QXmlStreamReader::EndElement) {
      pilha.pop_back();
    } else if (tipo == QXmlStreamReader::Characters) {
      pilha.back()->texto += leitor.text();
    }
  }
  if (leitor.hasError() || raiz->filhos.empty()) return nullptr;
  return raiz;
}

// The XML text of the first element so named, as written.
QString TrechoElementoNfse(const QString& xml, const QString& nome) {
  const QRegularExpression inicio(QStringLiteral("<([A-Za-z0-9_]+:)?%1[\\s>]").arg(nome));
  const auto m = inicio.match(xml);
  if (!m.hasMatch()) return {};
  const QString fecho = QStringLiteral("</") + m.captured(1) + nome + u'>';
  const qsizetype fim = xml.indexOf(fecho, m.capturedStart());
  return fim < 0 ? QString() : xml.mid(m.capturedStart(), fim + fecho.size() - m.capturedStart());
}

// Inside a SOAP frame the message may come as the escaped text of an
// element (outputXML, return): that text is the message.
QString MensagemSemEnvelopeNfse(const QString& resposta) {
  auto arvore = LerArvoreNfse(resposta);
  if (!arvore) return resposta;
  const NoNfse* raiz = arvore->filhos.front().get();
  if (raiz->nome != QLatin1String("Envelope")) return resposta;
  const NoNfse* corpo = raiz->Procurar("Body");
  if (!corpo || corpo->filhos.empty()) return resposta;
  const NoNfse* operacao = corpo->filhos.front().get();
  for (const auto& f : operacao->filhos)
    if (f->filhos.empty() && f->texto.trimmed().startsWith(u'<')) return f->texto.trimmed();
  const QString trecho = TrechoElementoNfse(resposta, operacao->nome);
  return trecho.isEmpty() ? resposta : trecho;
}

QDateTime DataNfse(const QString& texto) {
  QDateTime d = QDateTime::fromString(texto.left(19), Qt::ISODate);
  if (!d.isValid()) d = QDateTime(QDate::fromString(texto.left(10), Qt::ISODate), QTime(0, 0));
  return d;
}

TCompNfseLida LerCompNfse(const NoNfse& comp, const QString& xml) {
  TCompNfseLida n;
  const NoNfse* inf = comp.Procurar("InfNfse");
  if (inf) {
    n.Numero = inf->Texto("Numero");
    n.CodigoVerificacao = inf->Texto("CodigoVerificacao");
    n.DataEmissao = DataNfse(inf->Texto("DataEmissao"));
  }
  if (const NoNfse* id = comp.Procurar("IdentificacaoRps")) {
    n.NumeroRps = id->Texto("Numero");
    n.SerieRps = id->Texto("Serie");
  }
  n.XML = xml;
  return n;
}
}  // namespace

TRespostaNFSe LerRespostaNFSe(const QString& resposta) {
  TRespostaNFSe r;
  r.Mensagem = MensagemSemEnvelopeNfse(resposta);
  auto arvore = LerArvoreNfse(r.Mensagem);
  if (!arvore) return r;
  r.Valida = true;
  const NoNfse& raiz = *arvore;
  if (const NoNfse* p = raiz.Procurar("Protocolo")) r.Protocolo = p->texto.trimmed();
  if (const NoNfse* s = raiz.Procurar("Situacao")) r.Situacao = s->texto.trimmed();
  std::vector<const NoNfse*> mensagens;
  raiz.Todos("MensagemRetorno", mensagens);
  for (const NoNfse* m : mensagens) r.Mensagens.push_back({m->Texto("Codigo"), m->Texto("Mensagem"), m->Texto("Correcao")});
  std::vector<const NoNfse*> comps;
  raiz.Todos("CompNfse", comps);
  // The texts of the CompNfse elements, in the same order.
  QString resto = r.Mensagem;
  for (const NoNfse* c : comps) {
    const QString trecho = TrechoElementoNfse(resto, QStringLiteral("CompNfse"));
    resto = resto.mid(resto.indexOf(trecho) + trecho.size());
    r.Notas.push_back(LerCompNfse(*c, trecho));
  }
  r.Cancelada = raiz.Procurar("RetCancelamento") != nullptr && r.Mensagens.isEmpty();
  return r;
}

QString TextoMensagensNFSe(const QList<TMensagemRetornoNFSe>& mensagens) {
  QStringList linhas;
  for (const TMensagemRetornoNFSe& m : mensagens) {
    QString linha = m.Codigo + QStringLiteral(" - ") + m.Mensagem;
    if (!m.Correcao.isEmpty()) linha += QStringLiteral(" - ") + m.Correcao;
    linhas << linha;
  }
  return linhas.join(u'\n');
}

bool LerDocumentoNFSe(const QString& xml, TNFSe& d) {
  auto arvore = LerArvoreNfse(xml);
  if (!arvore) return false;
  const NoNfse* inf = arvore->Procurar("InfDeclaracaoPrestacaoServico");
  if (!inf) return false;
  if (const NoNfse* id = inf->Procurar("IdentificacaoRps")) {
    d.IdentificacaoRps.Numero = id->Texto("Numero");
    d.IdentificacaoRps.Serie = id->Texto("Serie");
  }
  if (const NoNfse* rps = inf->Filho("Rps")) d.DataEmissao = DataNfse(rps->Texto("DataEmissao"));
  if (const NoNfse* servico = inf->Filho("Servico")) {
    d.Servico.Discriminacao = servico->Texto("Discriminacao");
    d.Servico.ItemListaServico = servico->Texto("ItemListaServico");
    d.Servico.CodigoMunicipio = servico->Texto("CodigoMunicipio");
    if (const NoNfse* v = servico->Filho("Valores")) {
      auto valor = [v](const char* n) { return Decimal::LerSimples(v->Texto(n)).value_or(Decimal()); };
      d.Servico.Valores.ValorServicos = valor("ValorServicos");
      d.Servico.Valores.ValorIss = valor("ValorIss");
      d.Servico.Valores.Aliquota = valor("Aliquota");
      d.Servico.Valores.ValorPis = valor("ValorPis");
      d.Servico.Valores.ValorCofins = valor("ValorCofins");
      d.Servico.Valores.DescontoIncondicionado = valor("DescontoIncondicionado");
    }
  }
  if (const NoNfse* prestador = inf->Filho("Prestador")) {
    if (const NoNfse* doc = prestador->Procurar("Cnpj")) d.Prestador.Cnpj = doc->texto.trimmed();
    d.Prestador.InscricaoMunicipal = prestador->Texto("InscricaoMunicipal");
  }
  if (const NoNfse* tomador = inf->Filho("Tomador")) {
    if (const NoNfse* id = tomador->Filho("IdentificacaoTomador"))
      if (const NoNfse* doc = id->Procurar("CpfCnpj"); doc && !doc->filhos.empty())
        d.Tomador.IdentificacaoTomador.CpfCnpj = doc->filhos.front()->texto.trimmed();
    d.Tomador.RazaoSocial = tomador->Texto("RazaoSocial");
    if (const NoNfse* e = tomador->Filho("Endereco")) {
      d.Tomador.Endereco.Endereco = e->Texto("Endereco");
      d.Tomador.Endereco.Numero = e->Texto("Numero");
      d.Tomador.Endereco.Bairro = e->Texto("Bairro");
      d.Tomador.Endereco.CodigoMunicipio = e->Texto("CodigoMunicipio");
      d.Tomador.Endereco.UF = e->Texto("Uf");
      d.Tomador.Endereco.CEP = e->Texto("Cep");
    }
  }
  if (const NoNfse* comp = arvore->Procurar("CompNfse")) {
    const TCompNfseLida lida = LerCompNfse(*comp, xml);
    d.Numero = lida.Numero;
    d.CodigoVerificacao = lida.CodigoVerificacao;
    d.DataEmissaoNfse = lida.DataEmissao;
    d.Confirmada = !d.Numero.isEmpty();
  }
  d.XML = xml;
  d.NomeArq = d.Numero.isEmpty() ? d.IdentificacaoRps.Numero : d.Numero;
  return true;
}
