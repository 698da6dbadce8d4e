object QM2_13: TQM2_13
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 441
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<S12;T1>M2 - Medicare levy surcharge<.>'
      ''
      'Enter the details of the policies that gave private patient hospital'
      'cover to you and all your dependants who were not in a Medicare levy'
      'exemption category during part of 2000-2001, one line for each policy'
      'and period of cover.')
  end
  object XGrid1: TXGrid
    Tag = 972
    Left = 8
    Top = 116
    Width = 450
    Height = 170
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 7
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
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
end
