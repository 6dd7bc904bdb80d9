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
        <source>Tarnwick projects (*.mdb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*|</source>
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
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>PNG Pictures (*.png)|*.png|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Drawings (*.svg)|*.svg|All Files (*.*)|*.*|</source>
        <translation type="unfinished"></translation>
    </message>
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
