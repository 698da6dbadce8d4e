object Q23_02a: TQ23_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D3 - Deductions - Work Related Uniform or Clothing Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 53
  PixelsPerInch = 96
  TextHeight = 13
  object InfoLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Laundry expenses<.>'
      ''
      'You can claim the cost of washing, drying and ironing the clothing'
      'you claim for. Include your laundry expenses in the table that follows.'
      ''
      'You need written evidence of your laundry expenses when your laundry'
      'claim is more than $150 and your total work expenses are more than'
      '$300, not counting car expenses, meal allowance expenses, award'
      'transport payments expenses and travel allowance expenses.')
  end
end
