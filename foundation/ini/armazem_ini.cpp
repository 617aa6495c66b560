#include "foundation/ini/armazem_ini.h"

#include <algorithm>
#include <iterator>

namespace {

LinhaIni::Tipo Classificar(const QString& texto) {
  if (ArmazemIni::EhCabecalho(texto)) return LinhaIni::Tipo::Cabecalho;
  if (texto.startsWith(QLatin1Char(';'))) return LinhaIni::Tipo::Comentario;
  if (texto.contains(QLatin1Char('='))) return LinhaIni::Tipo::Chave;
  return LinhaIni::Tipo::Outra;
}

}  // namespace

QString LinhaIni::Chave(bool aparar) const {
  const QString chave = texto.left(texto.indexOf(QLatin1Char('=')));
  return aparar ? chave.trimmed() : chave;
}

QString LinhaIni::Valor() const {
  const qsizetype igual = texto.indexOf(QLatin1Char('='));
  return igual < 0 ? QString() : texto.mid(igual + 1);
}

ArmazemIni::ArmazemIni(bool aparar) : aparar_(aparar) {}

bool ArmazemIni::EhCabecalho(const QString& linha) {
  return linha.startsWith(QLatin1Char('[')) && linha.indexOf(QLatin1Char(']')) == linha.size() - 1;
}

QString ArmazemIni::NomeSecao(const QString& cabecalho) { return cabecalho.mid(1, cabecalho.size() - 2); }

bool ArmazemIni::MesmaSecao(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

void ArmazemIni::Carregar(const QStringList& linhas) {
  linhas_.clear();
  chaves_.clear();
  cabecalhos_.clear();
  QString secao;
  for (const QString& texto : linhas) {
    const LinhaIni::Tipo tipo = Classificar(texto);
    if (tipo == LinhaIni::Tipo::Cabecalho) secao = NomeSecao(texto);
    linhas_.push_back(LinhaIni{secao, texto, tipo});
    Indexar(std::prev(linhas_.cend()));
  }
}

QStringList ArmazemIni::Linhas() const {
  QStringList saida;
  saida.reserve(static_cast<qsizetype>(linhas_.size()));
  for (const LinhaIni& l : linhas_) saida.append(l.texto);
  return saida;
}

ArmazemIni::Pos ArmazemIni::Procurar(const QString& secao, const QString& chave) const {
  const auto s = chaves_.constFind(Dobrar(secao));
  if (s == chaves_.constEnd()) return Fim();
  const auto c = s->constFind(Dobrar(aparar_ ? chave.trimmed() : chave));
  return c == s->constEnd() ? Fim() : c->front();
}

ArmazemIni::Pos ArmazemIni::Cabecalho(const QString& secao) const {
  const auto s = cabecalhos_.constFind(Dobrar(secao));
  return s == cabecalhos_.constEnd() ? Fim() : s->front();
}

std::vector<ArmazemIni::Pos> ArmazemIni::Cabecalhos(const QString& secao) const {
  return cabecalhos_.value(Dobrar(secao));
}

ArmazemIni::Pos ArmazemIni::FimDoBloco(Pos cabecalho) const {
  Pos p = std::next(cabecalho);
  while (p != Fim() && p->tipo != LinhaIni::Tipo::Cabecalho) ++p;
  return p;
}

ArmazemIni::Pos ArmazemIni::Inserir(Pos antes, const QString& secao, const QString& texto) {
  const Pos p = linhas_.insert(antes, LinhaIni{secao, texto, Classificar(texto)});
  const std::vector<Pos>* existentes = Entrada(p, false);
  if (existentes && !existentes->empty())
    Reindexar();  // keep the file order of a name that occurs twice
  else
    Indexar(p);
  return p;
}

void ArmazemIni::Substituir(Pos p, const QString& secao, const QString& texto) {
  Desindexar(p);
  auto it = linhas_.erase(p, p);  // the same position, writable
  *it = LinhaIni{secao, texto, Classificar(texto)};
  const std::vector<Pos>* existentes = Entrada(it, false);
  if (existentes && !existentes->empty())
    Reindexar();
  else
    Indexar(it);
}

void ArmazemIni::Apagar(Pos p) {
  Desindexar(p);
  linhas_.erase(p);
}

void ArmazemIni::ApagarSecao(const QString& secao) {
  for (auto it = linhas_.begin(); it != linhas_.end();)
    it = MesmaSecao(it->secao, secao) ? linhas_.erase(it) : std::next(it);
  chaves_.remove(Dobrar(secao));
  cabecalhos_.remove(Dobrar(secao));
}

void ArmazemIni::RenomearSecao(const QString& atual, const QString& nova) {
  for (LinhaIni& l : linhas_) {
    if (MesmaSecao(l.secao, atual)) {
      l.secao = nova;
      if (l.tipo == LinhaIni::Tipo::Cabecalho) l.texto = QLatin1Char('[') + nova + QLatin1Char(']');
    }
    if (l.tipo == LinhaIni::Tipo::Chave && MesmaSecao(l.Chave(aparar_), atual))
      l.texto = nova + l.texto.mid(l.texto.indexOf(QLatin1Char('=')));
  }
  Reindexar();
}

// The index entry of the line (nullptr for lines without a name to find).
std::vector<ArmazemIni::Pos>* ArmazemIni::Entrada(Pos p, bool criar) {
  if (p->tipo == LinhaIni::Tipo::Cabecalho) {
    const QString s = Dobrar(p->secao);
    if (!criar && !cabecalhos_.contains(s)) return nullptr;
    return &cabecalhos_[s];
  }
  if (p->tipo != LinhaIni::Tipo::Chave) return nullptr;
  const QString s = Dobrar(p->secao);
  const QString c = Dobrar(p->Chave(aparar_));
  if (!criar) {
    auto sec = chaves_.find(s);
    if (sec == chaves_.end()) return nullptr;
    auto ch = sec->find(c);
    return ch == sec->end() ? nullptr : &ch.value();
  }
  return &chaves_[s][c];
}

void ArmazemIni::Indexar(Pos p) {
  if (std::vector<Pos>* e = Entrada(p, true)) e->push_back(p);
}

void ArmazemIni::Desindexar(Pos p) {
  std::vector<Pos>* e = Entrada(p, false);
  if (!e) return;
  e->erase(std::remove(e->begin(), e->end(), p), e->end());
  if (!e->empty()) return;
  const QString s = Dobrar(p->secao);
  if (p->tipo == LinhaIni::Tipo::Cabecalho) {
    cabecalhos_.remove(s);
    return;
  }
  auto sec = chaves_.find(s);
  sec->remove(Dobrar(p->Chave(aparar_)));
  if (sec->isEmpty()) chaves_.erase(sec);
}

void ArmazemIni::Reindexar() {
  chaves_.clear();
  cabecalhos_.clear();
  for (Pos p = Inicio(); p != Fim(); ++p) Indexar(p);
}
