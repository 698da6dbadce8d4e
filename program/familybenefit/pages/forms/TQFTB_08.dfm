object QFTB_08: TQFTB_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 555
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Your marital status<.>'
      ''
      'Enter your marital status throughout the income year: the periods'
      'must cover the whole year from 1 July 2000 to 30 June 2001.')
  end
  object XGrid1: TXGrid
    Tag = 1250
    Left = 8
    Top = 68
    Width = 450
    Height = 190
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 11
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      193
      78
      76
      80)
    Display.Strings = (
      'Marital status OR spouse name|0|0|100|0|F|T|0||||6|1|1|Single|F|F|'
      'Start'#13'date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Agreed percentage|1|1|3|0|F|F|0|F|0|100||-1|0|T|F|')
    OnEnterCell = XGrid1EnterCell
    OnExitCell = XGrid1ExitCell
    OnPicklistDropdown = XGrid1PicklistDropdown
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 264
    Width = 450
    Height = 88
    Color = 9502719
    Text.Strings = (
      '<s1>"Single", "Widowed" or the name of the spouse you had in this'
      'period, picked from the list.'
      '<s2>The first day of this period, as dd/mm/yyyy.'
      '<s3>The last day of this period, as dd/mm/yyyy.'
      '<s4>The percentage of your FTB that you agreed to split with this'
      'spouse; leave it blank unless you agreed to split your FTB.'
      '<s5>Leave this blank: it does not apply to single parent families.')
  end
end
