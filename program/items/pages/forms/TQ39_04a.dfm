object Q39_04a: TQ39_04a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 112
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Details of pensions and annuities entered at Income - Item 7 are<.>'
      '<T1>displayed below.<.> Complete the other columns of each of them.')
  end
  object XGrid1: TXGrid
    Tag = 408
    Left = 8
    Top = 52
    Width = 450
    Height = 110
    ColCount = 10
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 2
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnEnter = XGrid1Enter
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      160
      70
      70
      70
      70
      70
      90
      80
      70
      70)
    TitleLines = 2
    Display.Strings = (
      'Description|0|0|30|0|T|F|0|||||-1|0|F|F|'
      'Amount'#13'Received|1|1|8|0|T|F|0|F||||-1|0|F|F|'
      'Tax'#13'Deducted|1|1|10|1532|T|F|2|F||||-1|0|F|F|'
      'UPP|1|1|10|0|T|F|0|F||||-1|0|F|F|'
      'Death or'#13'Disability|0|0|1|0|F|F|1|Y,N||||-1|0|F|F|'
      'Eligible'#13'Amount|1|1|10|0|F|F|0|F||||-1|0|F|F|'
      'Proportion of'#13'Tax Offset|1|1|6|0|F|F|5|F|0|1||-1|0|F|F|'
      'Date'#13'Started|0|2|30|0|F|F|0|||||-1|0|F|F|'
      'Amt Recd'#13'after 55|1|1|10|0|F|F|0|F||||-1|0|F|F|'
      'Tax'#13'Offset|1|1|10|0|T|F|2|F||||-1|0|F|F|')
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 170
    Width = 320
    Height = 20
    Text.Strings = (
      '<T1>Your annuity and pension tax offset:<.>')
  end
  object Label1: TLabel
    Left = 340
    Top = 170
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object YellowBoxLbl: TTextLbl
    Left = 8
    Top = 200
    Width = 450
    Height = 140
    Color = clYellow
    Text.Strings = (
      '<s1><T1>Death or disability<.>'
      'Enter Y when the pension or annuity is paid because of a death or because'
      'of your disability; otherwise enter N.'
      '<s2><T1>Eligible amount<.>'
      'Enter the amount of the pension or annuity that is eligible for the'
      'tax offset, as shown by the payer.'
      '<s3><T1>Proportion of tax offset<.>'
      'As you were aged less than 55 at 30 June 2000, you can claim a tax'
      'offset only for a death or disability pension, or for the part of the'
      'year after your 55th birthday. Enter 1 unless a reasonable benefit'
      'limit determination gives another proportion.'
      '<s4><T1>Proportion of tax offset<.>'
      'Enter 1 unless a reasonable benefit limit determination says that'
      'only a part of the pension or annuity qualifies; then enter that'
      'proportion, for example 0.75.'
      '<s5><T1>Date started<.>'
      'As you turned 55 during the year, enter the date on which the pension'
      'or annuity started.'
      '<s6><T1>Amount received after 55<.>'
      'Enter the amount of the pension or annuity that you received on or'
      'after your 55th birthday.')
  end
end
