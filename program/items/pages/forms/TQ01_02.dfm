object Q01_02: TQ01_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Commonwealth Government Allowances and Payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<S12;T1>Item 5 - Australian Government allowances and payments<.>'
      ''
      'Did you receive any of the following in 2000-2001 ?'
      ''
      '  - parenting payment (partnered)'
      '  - newstart allowance, youth allowance or sickness allowance'
      '  - partner allowance or widow allowance'
      '  - special benefit or austudy payment'
      '  - mature age allowance that started on or after 1 July 1996'
      '  - other taxable Commonwealth allowances and payments, such as'
      '    the farm family restart scheme or education allowances')
  end
end
