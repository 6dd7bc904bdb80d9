<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaching release %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick may be copied and used freely for teaching and study. It comes with no warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick was developed by the Tarnwick project as a teaching simulation for students of animal science: flock genetics, selection, accelerated lambing and the economics of a sheep farm. Its development was funded by the courses that use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic model, farm economics, programming, artwork and user guide: the Tarnwick developers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeListeners</name>
    <message>
        <source>unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>only one project file can be named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a project file is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: tarnwick-cli COMMAND FILE [SWITCH VALUE]...
       tarnwick-cli --help | --version
Switches are written &quot;--name value&quot; or &quot;--name=value&quot;.

commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
switches of tarnwick-cli itself:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out needs a path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: the file
%1
is the project itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start year, 1900 to 2100 (default: this year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>founder rams, ewes, ram lambs, ewe lambs of flock ID (may be repeated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seeds the random numbers: the same seed makes the same flock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaces FILE when it exists (without it an existing FILE is refused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts FILE from a teacher&apos;s scenario: its founders, date, options and targets (no --year, --flock or --seed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the student&apos;s name, kept in the project (needed with --from)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the units the project shows weights, areas and prices in, saved with it (default: imperial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>includes the true breeding values of a project with a teacher&apos;s password; the password is asked for without echo on a terminal, else read as one line of standard input, never given as an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scenario file to write (needed); it is given the teacher&apos;s password, read as for --teacher (typed twice on a terminal), or, when FILE has one, FILE&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options students may not change: pages of the farm options (Farm, PastureTypes, Equipment, Buildings, Flocks, Feed, Supplies, Fencing, Expenses), fields by column (PriceFleece), AutoMate, ArchiveSheep, ArchiveReports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goals for the class, any of: years (to run), trend (genetic trend of the index, $ a year), inbreeding (% per generation), income (net farm income, $); as years=10,trend=2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scenario&apos;s title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaces SCENARIO when it exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the report to PATH (&quot;-&quot;: standard output, as without --out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text file to write (needed; &quot;-&quot;: standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how many periods to run (default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saves the project every K periods as well as at the end (default: only at the end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after each period sells what each flock has above N of a kind (rams, ewes, ram-lambs, ewe-lambs), as the Sell/Buy view sells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheep --keep keeps: best selection index (default), random, youngest, or by the mating plan (the adults and the lambs of the best index whose coancestry rises at most at the plan&apos;s rate, then the open ewes mated by the plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --by plan, the rate of inbreeding a generation it holds to, as 0.01 or 1% (default 1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets automatic mating before the run, saved with the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets the archiving of sheep that left the farm, saved with the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets the archiving of annual reports, saved with the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seeds the random numbers: the same seed gives the same runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs the project once for each seed from A to B, two at a time (needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how many periods each run simulates (default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>culls each flock after each period, as for simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheep --keep keeps, as for simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --by plan, its rate of inbreeding, as for simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets automatic mating for the runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archiving of sheep that left (default on: the figures need their records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archiving of annual reports (default on: the incomes come from them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CSV of means and standard deviations over the seeds per year (needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saves each run as DIR/seed-N.mdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the CSV to PATH (&quot;-&quot;: standard output, as without --out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the traits to evaluate, of birth,weaning,yearling,mature,fleece,litter (default: all)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lists only the sheep on the farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also writes each birth year&apos;s percentile bands (top 5 % to 95 %, EBVs in lb or kg, lambs, $)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plans each flock&apos;s matings: the rams&apos; shares that raise the lambs&apos; index most while inbreeding rises at most --delta-f a generation, each ewe given the ram least related to her (needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rate of inbreeding a generation the plan holds to, as 0.01 or 1% (default 1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>assigns the planned mates as manual mating does and saves the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also writes the plan&apos;s pairs as CSV (FlockID, EweID, RamID) to PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rams to list, by SheepID, in that order (default: every ram on the farm, best index first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes the page to PATH (&quot;-&quot;: standard output, as without --out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adds the trend of the true values and the realised accuracy: asks once for the teacher&apos;s password (without echo on a terminal, else one line of standard input), which opens every project it locks; a project it does not open shows those cells as locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>makes a new project with the founder flocks and saves it as FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the date and the head counts of the project in FILE, and the student&apos;s name or the scenario&apos;s title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the annual report of the project in FILE for its current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes every report archived in FILE, in the order stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs periods of 73 days on the project in FILE, saves it, prints its date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs the project in FILE with many seeds and writes per year the mean and SD of the true and estimated index, lambs per lambing, inbreeding, flock size and net farm income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints every sheep&apos;s EBVs, accuracies, index and percentiles in its birth year as CSV, and a summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints every sheep&apos;s inbreeding as CSV, and the figures by birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the tables behind the Trends charts as one CSV, one value a row, and what history the project no longer holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets or changes the teacher&apos;s password of FILE, which the true breeding values then need (asked for, or read from standard input: the current one first when FILE has one, then the new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removes the teacher&apos;s password of FILE (asked for, or read from standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns the project in FILE into a scenario a class starts from (see new --from)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints a mating plan that holds inbreeding down, beside the top rams, and can apply it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writes a ram catalogue to print as HTML: each ram&apos;s EBVs with accuracy and band, index, inbreeding, relationship to the ewes and lambs recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prints the class table as CSV: one line per project with its student, date, trend of the index, inbreeding and net farm income, or why the file gives none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shows weights in kg or lb, areas in ha or acres, feed in tonnes or tons, prices per kg or lb (default: the project&apos;s choice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rams needs SheepIDs separated by commas, as 315,586</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the rams named are not in the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no teacher&apos;s password was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the teacher&apos;s password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s teacher&apos;s password or scenario could not be read.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target needs NAME=NUMBER items, as in years=10,trend=2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target years needs a whole number of years from 1 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown target &quot;%1&quot;; the targets are years, trend, inbreeding and income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lock: &quot;%1&quot; is neither a page of the farm options (Farm, PastureTypes, Equipment, Buildings, Flocks, Feed, Supplies, Fencing, Expenses), nor one of their fields (by its column, as PriceFleece), nor AutoMate, ArchiveSheep or ArchiveReports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new file cannot be the file it is made from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project&apos;s teacher&apos;s password could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New teacher&apos;s password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true breeding values of %1 now need the teacher&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no teacher&apos;s password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password of %1 is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s password for the scenario: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a scenario; a teacher makes one with tarnwick-cli scenario PROJECT --out SCENARIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project for %1 written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown trait &quot;%1&quot; in --traits; the traits are birth, weaning, yearling, mature, fleece and litter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--traits needs at least one of the weight and fleece traits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bands needs a path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The farm&apos;s history could not be read from the project.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mate needs --plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--delta-f needs a rate of inbreeding above 0 and at most 0.25 (or 25%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--by needs index, random, age or plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--by needs --keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--delta-f needs --by plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 99 backups beside the project already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tarnwick-cli run on the project
%1
was killed before it ended, and its work could not be kept beside the project.
It stays in the file
%2

%3

Mend the cause (make room, or free a backup name) and a later run keeps it beside the
project; until then it stays, and this is not told again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarnwick-cli could not make its working directory.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--flock needs a FlockID from 1 to 6, as in --flock 1=1,10,0,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--flock needs four counts: RAMS,EWES,RAMLAMBS,EWELAMBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--year needs a whole year, such as 2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number of 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was made: the file
%1
exists already. Give --force to replace it with the new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replicate needs --seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seeds needs A-B, whole numbers with A &lt;= B, at most 100000 seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replicate needs --out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project&apos;s scenario could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 runs failed; no summary was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out PATH is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annual report could not be made.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the simulation stopped after %1 of %2 periods; the project file was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the simulation stopped after %1 of %2 periods; the project was saved as it stood after the last complete period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is a scenario, which a class starts from; start a project from it with tarnwick-cli new FILE --from SCENARIO --student NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--units needs metric or imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the true breeding values are left out: the project has a teacher&apos;s password (give --teacher to be asked for it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects compared: %1 (%2 with figures)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realised accuracy: correlation of EBV and true breeding value / regression of true value on EBV (sheep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs born since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep with own record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (ewes with lambings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (all sheep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep evaluated: %1 (%2 on the farm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own records used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LitterSize %1 lambings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations: %1 (relative residual %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds: %1 (reading %2, pedigree %3, breeding values %4, accuracies %5, litter size %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth year  Sheep born  Mean inbreeding  Rate per generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep on the farm: %1, mean inbreeding %2 %, mean relationship %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of inbreeding per generation on the farm: %1 (effective population size %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep evaluated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth years: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period ends counted: %1, archived reports: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied and saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram Lambs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewe Lambs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes that haven&apos;t lambed in past year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seed %1: the simulation stopped after %2 of %3 periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seed %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Dorset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnsheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffolk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suff. offspring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report archive has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep archive has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the teacher&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number of periods from 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reseting project information successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting project information was not successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may need to start a new project from scratch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid number for the number of sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you want to purchase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a type of sheep to buy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorset Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnsheep Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffolk Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorset Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnsheep Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Mates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Lambed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ram catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breeding values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inbreeding table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trend tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mating plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replicate summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>annual report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error: SheepID not found to check pregnancy condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been a critical error reading in genetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information in either the Genetics table or the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProjectVariables table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: SheepID has overflowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error createSheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error in readTraitsIntoVector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error in writeTraitsFromVector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Error in retrieving Orba Period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR in nextOrbaPeriod function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: there is no record in the FarmOptionsGeneral<byte value="xd"/>table.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There are no pasture records in the FarmOptionPasture<byte value="xd"/>table.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error reading from the ReportArchive
table.  This error could occur if you manually delete records
from the ReportArchive table.  Please use the &apos;Erase Report Archive&apos;
menu option to clear the ReportArchive table.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The report archive could not be written to the file
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have any reports in the archive.
The export function has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error reading from the ReportArchive table.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The annual report could not be made, so it was not stored in the<byte value="xd"/>ReportArchive table.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error writing to the ReportArchive table.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error trying to delete records
from the ReportArchive table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error trying to delete records
from the EweArchive or RamArchive tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report archive stores all reports for your farm.<byte value="xd"/>If you want to see past reports then it is recommended<byte value="xd"/>that you keep this archive.<byte value="xd"/><byte value="xd"/>Are you sure that you want to erase the report archive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheep archive stores all non-recent dead/sold/culled sheep.<byte value="xd"/>If you want to analyze your database file with another program<byte value="xd"/>it is recommended that you keep this archive.<byte value="xd"/><byte value="xd"/>Are you sure that you want to erase the sheep archive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough rams to successfully mate with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the number of ewes you have.  The maximum ratio for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each flock is 40 ewes to 1 ram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR assigning null matedRamID&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: a lamb was born to early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error culling sheep, no sheep with ID %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: an invalid sex was given to the ProcessLambs procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error while simulating this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period has not been simulated: the project is just as it was before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The periods simulated could not be written to the project.
The project is as it was after period %1 of this run; the %2 periods after it have not been kept.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error moving dead/culled/sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ewe or ram records that are more then 1 year old to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>either the EweArchive table or the RamArchive table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been an error deleting the records of dead/culled/sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ewes or rams that left the farm 730 days or more ago.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMINDER: You have adult Suffolk offspring (FlockID 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this simulation suffolk offspring can&apos;t be mated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so it is strongly suggested that you sell them as lambs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Tarnwick could not count the adult Suffolk offspring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all files in the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick application directory which are marked as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backupXX.mdb - where XX is a two character number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Tarnwick backup files in the application directory have been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save your current project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to open the project you previously saved?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If you choose NO then Tarnwick will shut down.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and will shut down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because there was an error saving the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick has canceled the New Project command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may have to quit out of Tarnwick and choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not to save your project if the current project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is corrupted in some way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick was unable to open the previously saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Tarnwick was unable to open the previously saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save your current project before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the project is finished loading, try clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the &apos;Reset Options...&apos; menu item under the &apos;Tools&apos; menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar to see if that will fix the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open a file which does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the following as a project: it is %1, not a file.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the following file as a project: it is empty (0 bytes).
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was done: try again once it has closed the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to open it read-only? You can look at it and save it
under another name, but not save over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file could not be written (%1), so other programs are not kept from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following project opens read-only, because %1:
%2

Save it under another name to keep your work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: This file is used by Tarnwick and cannot be opened normally.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many periods would you like to simulate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 to 100; five periods make one year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is %1, not a regular file: a project can only be saved to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error while trying to delete a temporary file.
If you have the following files open in a different application
please exit Tarnwick, close the other application, and restart Tarnwick.

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error while trying to create a new database
at the following location:
%1

If this problem persists please contact tech support.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error while trying to manipulate the
newly created database at the following location:
%1

If this problem persists please contact tech support.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been a critical error opening the database
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: There has been a critical error reading from the database
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been a critical error copying the database

If you have either of the following files open in a
different application please exit Tarnwick, close the
other application, and restart Tarnwick.

%1
%2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error saving the project to the file
%1

The cause: %2

Nothing is lost: the simulated work is still in the working copy
%3
Save again once the cause is mended, or save under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The following project file is damaged and cannot be opened:
%1

The database check found: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The following project file holds a number Tarnwick cannot work with:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The following project file holds what Tarnwick cannot simulate, and was not opened:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following project is in use by another program:
%1

%2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project was opened read-only because %1:
%2

Nothing was saved over it. Save it under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: the ProjectVariables table has no records.

If you have MSAccess try putting in the following values:

curSheepID : 500000
curDate : (your best guess as to the date the simulation was currently at)
AutoMate : 0
ArchiveSheep : 1
ArchiveReports : 1
NumTraits : 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick has detected an error in the project&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-sheep related information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to reset all non-sheep related information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting the farm options was not successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The farm options have been left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options were not reset: the project&apos;s scenario could not be read.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario this project was started from fixes some of the options (%1):
your teacher set them for the whole class, so the options cannot be reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to lose all changes to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any farm options you may have altered?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may have to start a new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm options have been reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following project file has been changed by another program
since Tarnwick opened or last saved it:
%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved over it, so that the other program&apos;s work is not lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes: save this project under another name.
No: save over the file, losing the other program&apos;s changes.
Cancel: save nothing now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s genetic parameters are incomplete, so it cannot be simulated
and is not saved: the project file stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: The following file is used by Tarnwick and cannot be overwritten.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation saved to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s scenario could not be read.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name, which the new project keeps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be started from the scenario.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file
%1
is a project, not a scenario, so it has been opened as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is a scenario, which a class starts from, not a student&apos;s project.

Start a new project of your own from it?
(No opens the scenario itself to look at; it is saved only under another name.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a scenario a class starts from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scenario cannot be saved over the project it is made from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario could not be saved to
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario has been saved to
%1

Students start from it with &quot;New from Scenario...&quot; in the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s scenario could not be read.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error backing up a temporary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have either of the following files open in a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>different application please exit Tarnwick, close the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other application, and restart Tarnwick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to try to open the backed up file now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a temporary file located in your application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>directory but Tarnwick was not able to back it up because</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have 99 backups.  Please exit the program and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename or delete these backup files (ex. backup01.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following file could not be found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file must be in your application directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall Tarnwick or call tech support if you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>need another copy of this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR There has been an error opening the FarmOptionsPasture table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may cause Tarnwick to misbehave later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended that you run &apos;Reset Options...&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the &apos;Tools&apos; menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flocks could not be culled by their index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flocks could not be culled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To select a mate for sheep you must click their SheepID (the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leftmost column) to select the entire record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SheepID you entered is not a valid number,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter a valid number for the SheepID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: SheepID %1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfortunately ram %1 already has the maximum number of mates (40).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter in the SheepID of the ram who you would wish
to mated to all adult ewes in rows %1 to %2:
(You do not need to include leading zeroes in the SheepID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: %1 inelible ewes were selected.
Ineligible ewes are ewe lambs, and ewes that have died or been sold.
These sheep were skipped, other adult ewes were assigned to ram
%2 successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the selected ewes could be mated because the
ram has reached his the maximum number of mates (40).

Ewes in row %1 to %2 were assigned
to ram %3 successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 out of %2 adult ewes were
assigned to ram %3 successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all sheep could be mated because some the current ram has reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the maximum of 40 mates allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ram already has the maximum number of mates allowed (40)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and cannot have any more.  You can reduce this number by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clearing matings from the list on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeding value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EBV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band in his drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbreeding %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean relationship to your ewes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs recorded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth wt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weaning wt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearling wt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mature wt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleece wt (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litter size (lambs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. EBVs are estimated breeding values: half of each is passed to his lambs. Acc. is the accuracy (0 to 1); the band places the ram among the sheep born in his year. The index is in dollars a year per ewe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error, a male sheep being sold has a status<byte value="xd"/>  other then L for lamb or A for adult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error, a female sheep being sold has a status<byte value="xd"/>  other then L for lamb or A for adult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Can&apos;t find bought sheep&apos;s new ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheep purchased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To sell sheep you must click their SheepID (the leftmost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column) to select the entire record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking on a column heading will make the grid sort by that column,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clicking again will sort in reverse order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing the form can be helpful if you want to look at this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information while running the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dragging vertically on the SheepID column (the leftmost column).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This means that you can implement a genetic selection program by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sorting the sheep, and then performing actions on groups of sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that have traits that you are interested in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR There has been an error opening the %1 table.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error saving information to the database.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are currently no rams in the table above available to select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you would like to sell all sheep that are<byte value="xd"/>in rows %1 through %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: %1 ineligible rams were selected.
Ineligible rams are rams that have died or been sold.
These sheep were skipped, other rams were sold successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 out of %2 rams were
sold successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are currently no ewes in the table above available to select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you would like to sell all sheep that are<byte value="xd"/>in rows %1 through %2 and are still on the farm?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: %1 ineligible ewes were selected.
Ineligible ewes are ewes that are detectably pregnant, have died or been sold.
These ewes were skipped, other ewes were sold successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 out of %2 ewes were
sold successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 could not be written to the file
%2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project database could not carry out this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index weights could not be read from the project.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The breeding values did not settle within %1 rounds of the solver, so none are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or its folder cannot be written (read-only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to use the file was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a project file (it may be a document of another program).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: open a backup of it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system could not read or write the file (input/output error).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data are too large for the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$1 of index is $1 a year per ewe: a flock whose sheep carry $1 more earns about $1 more a year for each ewe, as the annual report counts it; the lambs of a ram $1 better earn $0.50 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal (growth): $1 of index is $1 more for a lamb&apos;s weaning weight at the price of intermediate lambs and its fleece at the fleece price, whether or not this farm sells by the pound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maternal: $1 of index is $1 a year per ewe from more lambs per lambing and more wool; size costs nothing in this farm&apos;s feed budget, so mature weight weighs 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-purpose: $1 of index is $1 more from growth and wool at their prices and from lambs per lambing at this farm&apos;s worth of a lamb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom weights: $1 of index is what these weights make it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SheepID %1 is held both as a ram and as a ewe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SheepID %1 is held both as a ewe and as a ram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no current date (ProjectVariables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario this project was started from fixes &quot;%1&quot;:
your teacher set it for the whole class, so it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The random-number library could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password library could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password could not be hashed: the computer is short of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes or Rams, column SheepID: a sheep has no SheepID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes and Rams, column SheepID: SheepID %1 belongs to more than one sheep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current date (curDate) lies outside the years 1900 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date (StartDate) lies outside the years 1900 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheep counter (curSheepID) is too near the largest number Tarnwick can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A date in %1 lies outside the years 1800 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start year must be a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start year must be between 1900 and 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a non-numeric answer in row %1, col %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of each flock must start between 0 and 1000 sheeps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep needs KIND=COUNT separated by commas, KIND one of rams, ewes, ram-lambs, ewe-lambs and COUNT a whole number of at least 0 (&quot;%1&quot; is not)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep needs at least one KIND=COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 adult more than the feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 adults more than the feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed for %1 adult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed for %1 adults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flock has grown past what the farm can feed: %1 adult sheep, and the pastures with the hay bought feed %2.

The feed the pastures lack is bought as hay, and the net farm income falls every year the flock stays this large. See &quot;Culling: keeping the flock to the farm&quot; in the guide (Help, F1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archived report states a net farm income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net farm income of the last archived report (%1): %2; mean of %3 archived report: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net farm income of the last archived report (%1): %2; mean of %3 archived reports: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index weight stored for %1 is not a number of dollars between -1000 and 1000, so the weights from the farm&apos;s economics are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realised accuracy %1, regression of true on estimated %2 (± one standard error; %3 sheep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started from the scenario &quot;%1&quot; of the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comes from another scenario, &quot;%1&quot;, not from &quot;%2&quot; of the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True values locked: the password does not open this project&apos;s lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: the comparison was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario &quot;%1&quot; itself, not a project started from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use by %1: try again once it has closed the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened as a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be read. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error in the ProjectVariables table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read in numTraits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error in the genetics table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read the GV matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read the EV matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error in the Genetics table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read in the sex effect multiplier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read in means.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to read the Fertility matrixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: the EV matrix in the database is not a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance co-variance matrix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: the GV matrix in the database is not a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error saving information to the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may need to clik on &apos;Reset Options...&apos; from the &apos;Tools&apos; menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to reset these options to their default values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: No records found in FarmOptionsGeneral table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSAccess Database Files (*.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Scenarios (*.mdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hectares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have between %1 and %2 %3 of<byte value="xd"/>of %4 fencing for the total amount of pasture<byte value="xd"/>you have selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a total of %1 %2 of land, which means you need between %3 and %4 %5 of total (temporary + permanent) fencing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a total of %1 %2 of land, which means you need between %3 and %4 %5 of temporary and permanent fencing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(suggested: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>range: %1 and %2 of total fencing %3 (based on the total size of your pastures)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temporary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have a valid number for the length of permanent fencing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have a valid number for the length of temporary fencing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have between %1 and %2 %3 of total fencing
for the amount of pasture you have selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough total fencing for the total size of your pasture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have too much total fencing for the total size of your pasture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of farm (total area):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ per ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxes per hectare of land:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ per square metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ per kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg per nursing lamb per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain mix per kg of gain
for growing lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ per tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnes of purchased hay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres of fencing
permanent fencing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value per metre of fencing:
permanent fencing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ per metre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ewe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lambs&apos; index %2, inbreeding %3 a generation, lambs&apos; inbreeding %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mating plan: inbreeding at most %1 a generation; generation interval %2 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few rams: at most 40 ewes a ram. Nothing planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No use of these rams holds the rate: the plan is the least related one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep on the farm: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic trend of the selection index%1: %2 (EBVs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genetic trend of the selection index%1: %2 (true breeding values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of inbreeding per generation on the farm: %1 (effective population size %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realised accuracy of the selection index, sheep on the farm: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;from Scenario...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Scena&amp;rio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher &amp;Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare Projects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sell/Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View R&amp;am Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Ewe Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Breeding Values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trends...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram &amp;Catalogue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate &amp;one period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate se&amp;veral periods...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;uto-Mate every period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Mate &amp;by Plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Report Archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive &amp;Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive &amp;Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase S&amp;heep Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Re&amp;port Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Op&amp;tions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete backups files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick &amp;Documentation (local)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep &amp;reproduction on Wikipedia (www)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep &amp;husbandry on Wikipedia (www)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units and Conventions...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Tarnwick Annual Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep Stats For The Last Orba Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs Born Per Ewe Lambing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lambs/ewe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs Born Alive Per Ewe Lambing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs Weaned Per Ewe Lambing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs Weaned Per Eligible Ewe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wt, lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$/lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Breeding Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Ram Lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavyweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Ewe Lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Sheep Inventory Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Cull Adult Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Ram Lambs Sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Ewe Lambs Sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Sheep Sales Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Wool Sales Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm (Pasture and Fencing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDM in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equivilant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--No Pastures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture Taxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent Fencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Fencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Pasture Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Fencing Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Farm Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Equipment Inventory Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambing Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeding Barn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Shed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Building Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain Purchased (Gestation):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain Purchased (Lactation):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain Purchased (Growing Lambs):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons of Hay Purchased:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tons of Hay Sold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Feed Expense:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Feed Income:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Financed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchased Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--No User Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veterinary Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veterinary Supplies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Miscellaneous Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depreciation Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Total Depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Farm Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Ewe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wool Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hay Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cash Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cash Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Net Cash Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--Net Farm Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to unpaid operator&apos;s labor,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capital &amp; management (ROLCM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpaid Family Labor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROLCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to operator&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labor &amp; management (ROLM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on Equity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROLM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wt, kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnes of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size, ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnes of Hay Purchased:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonnes of Hay Sold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(FlockID %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep %1
EBV %2, true value %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several sheep (one dot a small square of the plot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sheep here
mean EBV %2, mean true value %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer than %1 sheep (number written beside)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True value equal to EBV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression of true value on EBV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebsiteTexts</name>
    <message>
        <source>The page is not on this computer: the file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer opens web pages (no web browser is set up).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening the following web page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error number was: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This could be that you don&apos;t have a browser registered to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open web pages, because you were not able to make a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection to the website, or because local documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files are missing from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::CsvExportSource</name>
    <message>
        <source>Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::EvaluationService</name>
    <message>
        <source>The index weights could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flock could not be read from the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index weights could not be saved with the project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::EvaluationStatus</name>
    <message>
        <source>Evaluating: reading the flock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating: pedigree and inbreeding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating: breeding values, round %1 of the solver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating: accuracies...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating: litter size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flock has changed: evaluating again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating the flock...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not evaluated yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeding values of %1 sheep as of %2 (%3 rounds of the solver).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The solver did not settle: the values are approximate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Litter size from %1 lambings, in lambs per lambing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmAbout</name>
    <message>
        <source>About Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmBreedingValues</name>
    <message>
        <source>Select one ram and one ewe (hold Ctrl and click) to see how related they are and how inbred their lambs would be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeding Values - showing true breeding values (teacher&apos;s view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breeding Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floc&amp;k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include &amp;departed sheep still held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile bands of a drop (the sheep born in one year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dro&amp;p born in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sheep at or above a band&apos;s value is in that band. The %ile columns of the grid place each sheep in its own drop (100: the best).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection index: dollars a year per ewe for one unit of each EBV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This farm&apos;s economics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal (growth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maternal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ndex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litter size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this farm&apos;s &amp;economics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights from a partial budget of this farm&apos;s last year, as the annual report counts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;true breeding values (teacher&apos;s view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use in Ewe Info / Ram Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the index and its accuracy as the last columns of the Ewe Info and Ram Info grids, to sort and select sheep by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;True Breeding Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All flocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 sheep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weights follow this farm&apos;s economics (View &gt; Farm Options and its last year).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weights are set for this project and saved with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> /lamb</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmCompare</name>
    <message>
        <source>Compare Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Genetic trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net farm &amp;income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the projects to compare with File &gt; Add Projects... (Ctrl+O).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Projects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Table to &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort by This Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;True Values (teacher)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password opens the true values of the projects it locks
(a project without a lock shows them to any):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Projects - true values (teacher&apos;s view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1 projects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the projects: %1 of %2 done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 projects compared, %2 with figures. Click a heading to sort by it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmConventions</name>
    <message>
        <source>. (point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; (apostrophe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imperial (lb, acres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metric (kg, ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units and Conventions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im&amp;perial (lb, acres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me&amp;tric (kg, ha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New projects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file keeps its figures as they are: only what is shown and typed changes. The project&apos;s units are saved with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates and amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month first (mm/dd/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day first (dd/mm/yyyy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Currency symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal &amp;separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thousands separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files keep a plain form for other programs: month/day/year dates, a decimal point, no thousands separator and no currency symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decimal separator and the thousands separator must differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1   %2   %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmEweInfo</name>
    <message>
        <source>Include recent Dead/Sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffolk offspring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict to live Ewes that haven&apos;t lambed in 1 year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmGuide</name>
    <message>
        <source>Tarnwick Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Guide - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Not found on this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 of the guide is missing from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer opens web pages, so %1 could not be shown. The guide itself is all on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmMatingPlan</name>
    <message>
        <source>Mating Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating the breeding values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plan: the breeding values could not be evaluated. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate of &amp;inbreeding a generation at most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each ram&apos;s share of the ewes is chosen to raise the lambs&apos; index most while the parents&apos; relationship rises no faster than this; each ewe then gets the ram least related to her. Beside it: using the best rams as far as each may go (40 ewes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs&apos; index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbreeding a generation (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambs&apos; inbreeding (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes planned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: too few rams for its ewes (at most 40 a ram); nothing planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no use of its rams holds the rate; the plan is the least related one (keep more rams).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ewe is waiting for a ram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generation interval %1 years, from the parents of the last lambs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmMatings</name>
    <message>
        <source>More Ram Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Ewe Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Mate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mating &amp;Plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Mates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Lambed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relationship to ram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Ewes with no mates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Ewes with mates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Select multiple ewes by holding down the shift key or ctrl key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mate Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmRamCatalogue</name>
    <message>
        <source>Ram Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating the breeding values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No catalogue: the breeding values could not be evaluated. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rams to list (the farm&apos;s, best index first):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Untick all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no rams on the farm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The ram catalogue could not be saved to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Ram Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmRamInfo</name>
    <message>
        <source>Include recent Dead/Sold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffolk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffolk offspring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmReport</name>
    <message>
        <source>NOTE: Look under View to find the FarmOptions window, and under &quot;Tools&quot; to export your archived reports to a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this report to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: The report could not be saved to the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: the annual report file path in the following location:<byte value="xd"/>%1<byte value="xd"/>could not be found when the file should have been generated.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmSaveScenario</name>
    <message>
        <source>Save as Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scenario is this farm as it stands (founders, date, farm options, index weights) for a class to start from. Every student&apos;s project starts with the same sheep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets for the class (leave empty for none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Years to run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Genetic trend of the index ($ a year):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inbreeding (% per generation, at most):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net farm &amp;income ($):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options students may not change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm Options: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options menu and side bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic mating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project&apos;s teacher&apos;s &amp;password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password for the scenario:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it &amp;again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario and every project started from it need this password for the true breeding values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The years to run must be a whole number from 1 to 100, or left empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genetic trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inbreeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net farm income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target for the %1 must be a number, or left empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scenario needs a teacher&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ. Type the same password twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s teacher&apos;s password could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmSell</name>
    <message>
        <source>WARNING:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sales are final, you cannot cancel any transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell selected rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell selected ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Ram Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Ewe Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Eligible Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not detectably pregnant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Mates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Lambed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmSettings</name>
    <message>
        <source>Farm Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options shown greyed are fixed by the scenario this project was started from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>based on your total pasture size
there are suggested fencing lengths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(suggested:          )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY
Acres - Acres of pasture
Hay - Tons Hay Equivilant per year
Pas. DDM - DDM in pasture
Hay DDM - DDM in hay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s scenario could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hectares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY
Hectares - Hectares of pasture
Hay - Tonnes Hay Equivalent per hectare a year
Pas. DDM - DDM in pasture
Hay DDM - DDM in hay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmSimProgress</name>
    <message>
        <source>Simulating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmSplash</name>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmStartupOptions</name>
    <message>
        <source>Rams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram Lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewe Lambs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project startup options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the starting size of your flocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting year of the project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open tutorial at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(highly recommended for first time users)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmTeacherPassword</name>
    <message>
        <source>Teacher&apos;s Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true breeding values need the teacher&apos;s password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password could not be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The true breeding values stay hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current teacher&apos;s password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save the project to keep the change in its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a teacher&apos;s password is set, the true breeding values (the teacher&apos;s view, the chart of true against estimated values and their exports) need it. The project file still holds them, so a student with a database browser can read them: the password keeps them out of sight, not out of reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ. Type the same password twice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::FrmTrends</name>
    <message>
        <source>&amp;Genetic trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phenotypic trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nbreeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flock and inco&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True vs &amp;estimated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;true breeding values (teacher&apos;s view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends - showing true breeding values (teacher&apos;s view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as &amp;PNG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as &amp;SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Table to &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;with Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Co&amp;mparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;True Breeding Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project cannot be compared:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - compared with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a project not saved yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm: %1   Simulation date: %2   Exported: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::MDISheep</name>
    <message>
        <source>Archive Sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the side bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tool windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the matings view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing %1 failed: %2. It may show what it showed before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick (this project has not been saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic mating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Reports view has become available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports are not available until the simulation has been run for 1 year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report archive exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Reports view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s units could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::MenuStrip</name>
    <message>
        <source>Matings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell/Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matings view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell/Buy view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::SheepInfoWindow</name>
    <message>
        <source>Ewe Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Mate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::SideBar</name>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram Lambs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewe Lambs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ewes that haven&apos;t lambed in past year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate ORBA Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate 73 day Orba Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Mate every period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnwick::TrendPage</name>
    <message>
        <source>Not evaluated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This chart compares the estimated breeding values with the true ones, which only the simulation knows. Tick &quot;Show true breeding values (teacher&apos;s view)&quot; to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;rait:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;heep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fl&amp;ocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep on the farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sheep held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All flocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each flock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
