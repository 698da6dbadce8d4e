object QM2_02: TQM2_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 920
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'Enter the details of the private patient hospital cover policies that'
      'covered you and all your dependants for the whole of 2000-2001, one'
      'line for each policy and period of cover.')
  end
  object XGrid1: TXGrid
    Tag = 972
    Left = 8
    Top = 104
    Width = 450
    Height = 150
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
    OnKeyDown = XGrid1KeyDown
    ColWidths = (
      65
      65
      48
      78
      89
      80)
    Display.Strings = (
      'Start'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'Date|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Type of'#13'Cover|2|0|1|0|F|F|1|C,H||||-1|0|F|F|'
      'Health Fund'#13'ID|2|0|3|0|F|F|1|||||-1|0|F|F|'
      'Membership'#13'Number|2|0|15|0|F|F|1|||||-1|0|F|F|'
      'Other Fund'#13'Details|2|0|30|0|T|F|0|||||-1|0|F|F|')
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 262
    Width = 450
    Height = 88
    Color = 9502719
    Text.Strings = (
      '<s1><T1>Start Date<.>'
      'The date the policy started, or 01/07/2000 when it was held on that day.'
      '<s2><T1>End Date<.>'
      'The date the policy ended, or 30/06/2001 when it was held on that day.'
      '<s3><T1>Type of Cover<.>'
      'H - hospital cover'
      'C - combined hospital and ancillary cover'
      '<s4><T1>Health Fund ID<.>'
      'The three-letter identification code of the health fund, as shown on'
      'the statement from your fund. Enter OTH for a fund that is not listed.'
      '<s5><T1>Membership Number<.>'
      'Your membership number with the health fund.')
  end
end
