# Turns the preprocessed IDL on standard input into the reference, in Markdown and in Visual Basic's terms.
use strict;
use warnings;

my %basic = (
    BSTR => 'String', long => 'Long', VARIANT_BOOL => 'Boolean', DATE => 'Date', double => 'Double',
    IDispatch => 'Object', VARIANT => 'Variant',
);
my $attributes = qr/\[((?:"[^"]*"|[^\]"])*)\]/;
my $idl = join '', grep { !/^#/ } <STDIN>;

sub help_in { $_[0] =~ /helpstring\(\s*"([^"]*)"\s*\)/ ? $1 : die "No help string in [$_[0]]\n" }
sub link_to { "[$_[0]](#" . lc($_[0] =~ tr/ /-/r) . ')' }

sub type_of {
    my ($name) = $_[0] =~ /(\w+)\W*$/;
    return $basic{$name} // link_to($name);
}

sub parameter {
    my ($flags, $type, $name) = $_[0] =~ /^\s*(?:\[(.*)\])?(.*?)(\w+)\s*$/s;
    return "[$name]" if ($flags // '') =~ /optional/;
    return (($flags // '') =~ /out/ ? 'ByRef ' : '') . "$name As " . type_of($type);
}

# The members of a dispinterface, with the accessors of a property joined into one.
sub members_in {
    my ($body) = @_;
    my (@members, %by_name);
    while ($body =~ /$attributes\s*([^(]*?)(\w+)\s*\((.*?)\)\s*;/gs) {
        my ($flags, $type, $name, $parameters) = ($1, $2, $3, $4);
        if ($flags =~ /\bpropput/) {
            $by_name{$name}{writable} = 1;
            next;
        }
        my $list = join ', ', map { parameter($_) } $parameters =~ /((?:\[[^\]]*\]|[^,])+)/g;
        push @members, $by_name{$name} = {
            id => ($flags =~ /id\(\s*(-?\d+)\s*\)/)[0],
            signature => "**$name**" . ($list ? "($list)" : '') . ($type =~ /void/ ? '' : ' As ' . type_of($type)),
            help => help_in($flags),
            is_property => scalar($flags =~ /\bpropget\b/),
        };
    }
    return \@members;
}

sub print_table {
    my ($title, @members) = @_;
    return unless @members;
    print "\n| $title | Description | Dispid |\n|---|---|--:|\n";
    for (@members) {
        my $note = $_->{is_property} && !$_->{writable} ? ' Read-only.' : '';
        print "| $_->{signature} | $_->{help}$note | $_->{id} |\n";
    }
}

sub print_members {
    print_table('Property', grep { $_->{is_property} } @_);
    print_table('Method', grep { !$_->{is_property} } @_);
}

my %types = (enum => [], dispinterface => [], coclass => []);
while ($idl =~ /$attributes\s*(enum|dispinterface|coclass)\s+(\w+)\s*\{(.*?)\}\s*;/gs) {
    my ($flags, $kind, $name, $body) = ($1, $2, $3, $4);
    push @{$types{$kind}}, {name => $name, help => help_in($flags), body => $body};
}
my %members = map { $_->{name} => members_in($_->{body}) } @{$types{dispinterface}};
my @objects = grep { $_->{name} !~ /^_/ } @{$types{dispinterface}};

# What all the dictionaries have is listed once.
my @dictionaries = grep { /DictionaryCtrl$/ } sort keys %members;
my %owners;
$owners{$_->{signature}}++ for map { @{$members{$_}} } @dictionaries;
sub is_common { $owners{$_[0]{signature}} == @dictionaries }

print "# Reference\n\nEvery control, member, event and constant of Lingotrove. `script/reference` makes this page from\n";
print "[the type library's IDL](../src/controls/type_library); change that, not this. Names match in any letter case.\n\n";
print '- Controls: ', join(', ', map { link_to($_) } (map { $_->{name} } @{$types{coclass}}), 'Every dictionary'), "\n";
print '- Objects: ', join(', ', map { link_to($_->{name}) } @objects), "\n";
print '- ', link_to('Constants'), "\n";

print "\n## Controls\n";
for my $control (@{$types{coclass}}) {
    my $name = $control->{name};
    my @own = @{$members{"_D${name}Ctrl"}};
    print "\n### $name\n\n$control->{help} Its ProgID is `$name.Ctrl`.\n";
    if ($name =~ /Dictionary$/) {
        print 'It also has the members of [every dictionary](#every-dictionary).', "\n";
        @own = grep { !is_common($_) } @own;
    }
    print_members(@own);
    print_table('Event', @{$members{"_D${name}Events"}});
}
print "\n### Every dictionary\n";
print_members(grep { is_common($_) } @{$members{$dictionaries[0]}});

print "\n## Objects\n";
for my $object (@objects) {
    print "\n### $object->{name}\n\n$object->{help}\n";
    print_members(@{$members{$object->{name}}});
}

print "\n## Constants\n";
for my $enumeration (@{$types{enum}}) {
    my @constants = map { s/\s*(\w+)\s*=\s*(\d+)\s*/`$1` $2/r } split /,/, $enumeration->{body};
    print "\n### $enumeration->{name}\n\n$enumeration->{help}\n\n", join(', ', @constants), "\n";
}
